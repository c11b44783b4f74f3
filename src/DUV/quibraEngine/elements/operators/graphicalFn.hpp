// An operator that reads its value off a curve, at the value of its input or else at model time.
#pragma once

#include "DUV/quibraEngine/elements/operators/operatorElement.hpp"

namespace quibra {

class EditSession;

class GraphicalFn : public Operator {
public:
    GraphicalFn(const NodeContext& context, const EditSession& session, EditEvents& events,
                const ElementRecord& record);

    ElementRecord getElementData() const override { return withOwn(record_); }
    Polarity calcPolarity(const Node&) const override { return Polarity::None; }
    void update() override;

    // The curve editor changes the heights and the ranges in place, also during a run.
    GraphicalFnRecord& curve() { return record_; }
    void updateInputTitle();

    void addedNewFactor() override;
    void doubleTapResponse() override;

protected:
    void factorsChanged() override;

private:
    const EditSession& session_;
    EditEvents& events_;
    GraphicalFnRecord record_;
};

} // namespace quibra
