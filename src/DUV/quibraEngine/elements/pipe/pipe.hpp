// The flow of a model: a level tube that moves liquid at a rate, out of its source and into its
// sink. Either end may be free.
#pragma once

#include "DUV/quibraEngine/elements/vessel.hpp"

namespace quibra {

class Container;

class Pipe : public Vessel {
public:
    Pipe(const ElementContext& context, const ElementRecord& record);

    ElementRecord getElementData() const override;
    Point getConnectorPoint(double angle) const override;
    Symbol symbolForOperator() const override;

    Container* source() const { return source_; }
    Container* sink() const { return sink_; }
    // These keep both sides of the link and move nothing. Null lets go.
    void setSource(Container* container);
    void setSink(Container* container);

    void setCanGoNegative(bool allowed) override;

private:
    Container* source_ = nullptr;
    Container* sink_ = nullptr;
};

} // namespace quibra
