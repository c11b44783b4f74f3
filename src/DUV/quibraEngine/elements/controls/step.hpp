// A control whose value rises by a step once model time has passed a given moment.
#pragma once

#include "DUV/quibraEngine/elements/controls/control.hpp"

namespace quibra {

class Step : public Control {
public:
    Step(const NodeContext& context, const ElementRecord& record);

    ElementRecord getElementData() const override { return withOwn(record_); }
    Symbol symbolForOperator() const override;
    void update() override;

    // A change shows in the value at the next update.
    StepRecord& settings() { return record_; }

private:
    StepRecord record_;
};

} // namespace quibra
