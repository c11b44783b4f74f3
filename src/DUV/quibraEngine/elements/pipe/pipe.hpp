// The flow of a model: a level tube that moves liquid at a rate, out of its source and into its
// sink. Either end may be free. It attaches to a container whose wall it is dragged, stretched or
// dropped onto, or that comes to rest across it, and lets go when it is dragged away.
#pragma once

#include "DUV/quibraEngine/elements/pipe/pipeLiquid.hpp"
#include "DUV/quibraEngine/elements/vessel.hpp"
#include "DUV/quibraEngine/flows.hpp"
#include "DUV/quibraEngine/rules/flowAccounting.hpp"

namespace quibra {

class Container;

class Pipe : public Vessel {
public:
    Pipe(const NodeContext& context, const HandleContext& handles, FluidInfra& fluidInfra,
         const ElementRecord& record);

    ElementRecord getElementData() const override;
    Point getConnectorPoint(double angle) const override;
    Symbol symbolForOperator() const override;
    void setCanGoNegative(bool allowed) override;
    void showHandles() override;

    Container* source() const { return containerAt(source_); }
    Container* sink() const { return containerAt(sink_); }
    // These change the model's flows and move nothing. Null lets go.
    void setSource(Container* container) { link(source_, container); }
    void setSink(Container* container) { link(sink_, container); }

    void startingDrag() override;
    void dragBy(Point offset) override;
    void endingDrag() override;
    void comeToRest() override;
    // The same rule for a container that comes to rest across it: a free end on the side where
    // the pipe meets that container's wall attaches to it. An end that is held stays held.
    void meetRestingContainer(Container& container);
    // Whether its other end can stay on its container when this one, which has been dragged up or
    // down by `travel`, has its centre at y.
    bool canFollow(const Container& container, double y, double travel) const;
    // Takes its place against a container of its own that has moved or changed its size.
    void follow(const Container& container);

    void initialize() override;
    void update() override;
    // The rate before any forcing.
    double getDesiredValue() const { return inputOrConstant(); }
    const Forcing& forcing() const { return forcing_; }
    // Does a step's work: shows the amount as liquid, and the forced rate from the next update on.
    void carry(double amount, Forcing forcing);

    // The container that the liquid inside is on its way to.
    Container* receiver() const;
    int countParticles() const { return liquid_.countParticles(); }
    // Returns how many there were.
    int emptyParticles();

private:
    struct End {
        // Which way the pipe leads from this end's container, as a multiple of its xDir.
        int away;
        FlowEnd which;
        std::optional<Point> attachF;
    };
    enum class Direction { Still, Forward, Reverse };
    enum class Drag { Idle, Moving, Locked };

    bool widthLocked() const override { return source() && sink(); }
    std::string valueText() const override;
    void resized() override;
    void unlink() override;
    void end() override;

    Flows& flows() const;
    Container* containerAt(const End& end) const;
    void refreshPipeImage();
    void link(End& end, Container* container);
    void letGo();
    std::vector<Container*> touchedContainers() const;
    void attachTo(const std::vector<Container*>& containers);
    void connectToContainer(Container& container, Point attachF);
    void placeAgainst(End& end);
    Point attachPointOn(const Container& container) const;
    End& otherEnd(const End& end) { return &end == &source_ ? sink_ : source_; }

    Container* giver() const { return direction_ == Direction::Reverse ? sink() : source(); }
    void turn(Direction direction);
    double endThickness() const;
    void makeFrame();

    FluidInfra& fluidInfra_;
    End source_;
    End sink_;
    Drag drag_ = Drag::Idle;
    // Those that it has let go of in this drag and has not come clear of yet; only compared.
    std::vector<Container*> leaving_;

    PipeLiquid liquid_;
    Direction direction_ = Direction::Still;
    Forcing forcing_;
};

} // namespace quibra
