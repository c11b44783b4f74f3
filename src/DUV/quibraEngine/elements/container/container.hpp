// The stock of a model: a tank that holds its amount as liquid, one particle for each unit.
#pragma once

#include "DUV/quibraEngine/elements/container/tankFittings.hpp"
#include "DUV/quibraEngine/elements/container/tankLiquid.hpp"
#include "DUV/quibraEngine/elements/vessel.hpp"

namespace quibra {

class Pipe;

class Container : public Vessel {
public:
    Container(const NodeContext& context, const HandleContext& handles, FluidInfra& fluidInfra,
              Random& random, const ElementRecord& record);

    ElementRecord getElementData() const override;
    Point getConnectorPoint(double angle) const override;
    Symbol symbolForOperator() const override;
    std::vector<Node*> upstream() const override;

    // The pipes whose sink, and those whose source, this is, in the order of their attachment.
    std::vector<Pipe*> inflows() const;
    std::vector<Pipe*> outflows() const;

    bool hasLid() const { return hasLid_.value_or(false); }
    void setHasLid(bool hasLid);
    // Allowing it also puts the lid on.
    void setCanGoNegative(bool allowed) override;
    void setInitValue(double value) override;

    void startingDrag() override;
    // Takes its pipes along, and stays put if one of them can't follow.
    void dragBy(Point offset) override;
    void endingDrag() override;
    // Dropped, let go after a drag or resized across a pipe, it takes hold of the pipe by the
    // pipe's own rule, so that no pipe only looks attached.
    void comeToRest() override;

    TankLiquid& liquid() { return liquid_; }
    // Whether the liquid is still made to match the stock. It is the other way round once an open
    // tank has been filled to its rim.
    bool isCorrecting() const { return doCorrection_; }
    // The positive particles in the tank, less the negative ones.
    int particleBalance() const { return liquid_.balance(); }

    void initialize() override;
    // A pipe has taken in this many particles on the container's account.
    void give(double particles);
    // A pipe has brought this many particles that it couldn't pour in, and they well up from the
    // floor. What a tank that follows its particles has no room for spills at once: made in liquid
    // that can't rise, they would pack it ever tighter.
    void receive(double particles);
    // Takes the amount that its flows lead to and corrects the liquid, or else counts the liquid.
    void countSetValue(double expected);
    // Liquid at an open rim may be spilling out or pouring in, which no pipe accounts for.
    void checkForUndefinedFlows();
    // At the end of a run: takes in the liquid that is still on its way here.
    void emptyInflows();

private:
    double valueLabelGap() const override;
    std::string valueText() const override;
    void resized() override;
    void unlink() override;
    void end() override;

    std::vector<Pipe*> pipes() const;
    void makeFrame();
    void rebuildAndPlacePipes();
    void showSignOf(double stock);
    int particlesOnTheWay() const;

    FluidInfra& fluidInfra_;
    std::optional<bool> hasLid_;
    TankFittings fittings_;
    TankLiquid liquid_;
    bool doCorrection_ = true;
    double dragStartY_ = 0;
};

} // namespace quibra
