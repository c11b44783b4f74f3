/*
 * Turns one number of an element into an editable row. A NumberField joins a label to plain
 * functions that read, write and, for some numbers, check the value. An entry passes through the
 * check, then the write, and is then read back, so the field ends up showing what the element
 * really holds. The numbers of controls sit in a settings record, which is copied, changed in one
 * member and handed back through the store overload for that class.
 */
#include "DUV/quibraEngine/editors/numberRow.hpp"

#include "DUV/quibraEngine/editors/numberEntry.hpp"
#include "DUV/quibraEngine/elements/controls/pulse.hpp"
#include "DUV/quibraEngine/elements/controls/slider.hpp"
#include "DUV/quibraEngine/elements/controls/step.hpp"
#include "DUV/quibraEngine/elements/controls/switch.hpp"
#include "DUV/quibraEngine/elements/vessel.hpp"
#include "platform/core/numbers.hpp"

namespace quibra {
namespace {

double initValue(Node& node) {
    return node.initValue();
}

void setInitValue(Node& node, double value) {
    node.setInitValue(value);
}

// Zero is the floor for a vessel that can't go negative: an entry of -5 is stored as 0. The cast
// is right only for a Vessel, so use this in fields for containers and pipes alone.
void setAmount(Node& node, double value) {
    node.setInitValue(static_cast<Vessel&>(node).canGoNegative() ? value : std::max(0.0, value));
}

// The maximum is read at the moment of the entry, so one just changed in the row below already
// counts.
bool isBelowMaximum(const Ui& ui, Node& node, double value) {
    return checkBound(ui, Bound::Minimum, value, static_cast<Slider&>(node).settings().maxValue);
}

bool isAboveMinimum(const Ui& ui, Node& node, double value) {
    return checkBound(ui, Bound::Maximum, value, static_cast<Slider&>(node).settings().minValue);
}

// Hands on the range alone; a change to another member of the record would be lost here.
void store(Slider& slider, const SliderRecord& settings) {
    slider.setRange(settings.minValue, settings.maxValue);
}

void store(Switch& control, const SwitchRecord& settings) {
    control.setLevels(settings.levels);
}

void store(Step& step, const StepRecord& settings) {
    step.settings() = settings;
}

void store(Pulse& pulse, const PulseRecord& settings) {
    pulse.setSettings(settings);
}

// The number that a path of members leads to, within the settings of a control of class T.
template <class T, auto... path>
constexpr NumberField setting(std::string_view label, decltype(NumberField::check) check = {}) {
    // The fold applies the member pointers from left to right, so a path of levels and offValue
    // reads settings().levels.offValue. Neither lambda captures anything, which lets both become
    // the plain function pointers that NumberField holds.
    const auto read = [](Node& node) { return (static_cast<T&>(node).settings().*....*path); };
    const auto write = [](Node& node, double value) {
        auto& control = static_cast<T&>(node);
        // A copy, so the control learns of the change only through store, and the other members go
        // back as they were.
        auto settings = control.settings();
        (settings.*....*path) = value;
        store(control, settings);
    };
    return {label, read, write, check};
}

} // namespace

namespace numberFields {
const NumberField auxiliaryValue{"Value", initValue, setInitValue};
const NumberField containerAmount{"Initial Amount", initValue, setAmount};
const NumberField pipeValue{"Value", initValue, setAmount};
const NumberField sliderMinimum =
    setting<Slider, &SliderRecord::minValue>("Minimum", isBelowMaximum);
const NumberField sliderMaximum =
    setting<Slider, &SliderRecord::maxValue>("Maximum", isAboveMinimum);
const NumberField switchOffValue =
    setting<Switch, &SwitchRecord::levels, &Levels::offValue>("Off Value");
const NumberField switchOnValue =
    setting<Switch, &SwitchRecord::levels, &Levels::onValue>("On Value");
const NumberField stepStartValue = setting<Step, &StepRecord::startValue>("Start Value");
const NumberField stepHeight = setting<Step, &StepRecord::stepHeight>("Step Height");
const NumberField stepTime = setting<Step, &StepRecord::stepTime>("Step Time");
const NumberField pulseOffValue =
    setting<Pulse, &PulseRecord::levels, &Levels::offValue>("Off Value");
const NumberField pulseOnValue = setting<Pulse, &PulseRecord::levels, &Levels::onValue>("On Value");
const NumberField pulseStartTime = setting<Pulse, &PulseRecord::startTime>("Start time");
const NumberField pulseTimePeriod = setting<Pulse, &PulseRecord::timePeriod>("Repeat after");
const NumberField pulseHoldTime = setting<Pulse, &PulseRecord::holdTime>("Hold Time");
} // namespace numberFields

NumberRow::NumberRow(Stage& stage, const Ui& ui, Node& node, const NumberField& number)
    : InputBlock(stage, ui, number.label,
                 numberKeyboard(ui.runtime.host.systemInfo(), propertyNumbers)) {
    field().setValue(numberText(number.read(node)));
    // The number is captured by value, because addControlRows passes an element of a temporary
    // list that is gone before the user types.
    numericFieldListener(field(), ui, propertyNumbers, node,
                         [this, &ui, &node, number](double value) {
                             if (!number.check || number.check(ui, node, value))
                                 number.write(node, value);
                             // Covers both a refusal and an adjusted value. If 12 is refused as
                             // the minimum of a slider from 0 to 10, the field returns to 0.
                             if (const double stored = number.read(node); stored != value)
                                 field().setValue(numberText(stored));
                         });
}

} // namespace quibra
