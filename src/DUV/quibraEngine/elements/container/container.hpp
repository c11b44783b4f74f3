// The stock of a model: a tank that holds its amount as liquid, one particle for each unit.
#pragma once

#include "DUV/quibraEngine/elements/vessel.hpp"

namespace quibra {

class Pipe;

class Container : public Vessel {
public:
    Container(const ElementContext& context, const ElementRecord& record);

    ElementRecord getElementData() const override;
    Point getConnectorPoint(double angle) const override;
    Symbol symbolForOperator() const override;
    std::vector<Node*> upstream() const override;

    // The pipes whose sink, and those whose source, this is, in the order of their attachment.
    const std::vector<Pipe*>& inflows() const { return inflows_; }
    const std::vector<Pipe*>& outflows() const { return outflows_; }

    bool hasLid() const { return hasLid_; }
    void setHasLid(bool hasLid);
    // Allowing it also puts the lid on.
    void setCanGoNegative(bool allowed) override;

    // Whether the liquid is still made to match the stock. It is the other way round once an open
    // tank has been filled to its rim.
    bool isCorrecting() const;
    // The positive particles in the tank, less the negative ones.
    int particleBalance() const;

private:
    friend class Pipe;

    bool hasLid_;
    std::vector<Pipe*> inflows_;
    std::vector<Pipe*> outflows_;
};

} // namespace quibra
