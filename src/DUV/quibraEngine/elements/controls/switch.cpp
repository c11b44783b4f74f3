/*
 * Lets the widget hold the on or off state, and copies it to the record, the value, the label and
 * the operators in updateValue. A tap flips the widget, whose signal then starts that chain.
 */
#include "DUV/quibraEngine/elements/controls/switch.hpp"

#include "DUV/quibraEngine/editSession.hpp"
#include "DUV/quibraEngine/utils.hpp"
#include "DUV/widgets.hpp"

namespace quibra {

Switch::Switch(const NodeContext& context, const EditSession& session, const ElementRecord& record)
    : Control(context, record), session_(session), record_(std::get<SwitchRecord>(record.own)),
      widget_(main().add<ToggleSwitch>(context.element.transitions,
                                       context.element.coordinates.getScreenDim(record_.wF))) {
    addLabel();
    if (!record_.isOn)
        widget_.setValue(false);
    // The record's state must be in the widget by now, since this copies the widget's state back
    // over it.
    updateValue();

    widget_.onSwitchFlip.connect(*this, [this] { updateValue(); });
    // The tap goes on, to select the element as well.
    widget_.onTap(*this, [this](const TapEvent& tap) {
        const CanvasMode mode = session_.mode();
        // A tap with a count of 2 does not flip again.
        if (tap.count == 1 && mode != CanvasMode::AdvanceSelect &&
            mode != CanvasMode::ContinuousDelete)
            widget_.flip();
        return false;
    });
}

Symbol Switch::symbolForOperator() const {
    return PictureSymbol{record_.isOn ? "images/switch.png" : "images/switchOff.png"};
}

void Switch::setLevels(Levels levels) {
    record_.levels = levels;
    updateValue();
}

void Switch::updateValue() {
    record_.isOn = widget_.isOn();
    setValue(record_.levels.valueWhen(record_.isOn));
    updateValueLabel();
    // Comes after the record is set, because symbolForOperator picks its picture by isOn.
    updateOperators();
}

} // namespace quibra
