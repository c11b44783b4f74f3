// A control that a tap flips between two values.
#pragma once

#include "DUV/quibraEngine/elements/controls/control.hpp"

namespace quibra {

class ToggleSwitch;

class Switch : public Control {
public:
    Switch(const ElementContext& context, const ElementRecord& record);

    ElementRecord getElementData() const override { return withOwn(record_); }
    Symbol symbolForOperator() const override;

    const SwitchRecord& settings() const { return record_; }
    void setLevels(Levels levels);

private:
    void updateValue();

    SwitchRecord record_;
    ToggleSwitch& widget_;
};

} // namespace quibra
