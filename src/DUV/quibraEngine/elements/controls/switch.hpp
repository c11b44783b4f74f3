// A control that a tap flips between two values.
#pragma once

#include "DUV/quibraEngine/elements/controls/control.hpp"

namespace quibra {

class EditSession;
class ToggleSwitch;

class Switch : public Control {
public:
    Switch(const NodeContext& context, const EditSession& session, const ElementRecord& record);

    ElementRecord getElementData() const override { return withOwn(record_); }
    Symbol symbolForOperator() const override;

    const SwitchRecord& settings() const { return record_; }
    void setLevels(Levels levels);

private:
    // To be called after each change of the widget or the levels; it reads the widget, not the
    // record.
    void updateValue();

    const EditSession& session_;
    SwitchRecord record_;
    // Must stay declared after the record, whose width the constructor uses to make it.
    ToggleSwitch& widget_;
};

} // namespace quibra
