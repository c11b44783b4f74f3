/*
 * Builds the rows for one element: first those of its kind, then the description, which every kind
 * has, and last it stacks them. Each helper creates a row with the element's present value and,
 * where the row doesn't do so itself, connects a listener that writes a change straight back. The
 * order in which rows are added is their order on the screen. Some rows also steer others, as the
 * switches of containers and pulses do.
 */
#include "DUV/quibraEngine/editors/propertyRows.hpp"

#include "DUV/quibraEngine/editors/descriptionRow.hpp"
#include "DUV/quibraEngine/editors/lookRows.hpp"
#include "DUV/quibraEngine/editors/numberRow.hpp"
#include "DUV/quibraEngine/elements/auxiliary.hpp"
#include "DUV/quibraEngine/elements/connector/connector.hpp"
#include "DUV/quibraEngine/elements/container/container.hpp"
#include "DUV/quibraEngine/elements/controls/pulse.hpp"
#include "DUV/quibraEngine/elements/controls/slider.hpp"
#include "DUV/quibraEngine/elements/operators/operatorElement.hpp"
#include "DUV/quibraEngine/elements/pipe/pipe.hpp"

namespace quibra {

using namespace numberFields;

PropertyRows::PropertyRows(Stage& stage, const Ui& ui, QuibraElement& element, ScrollView& list)
    : Row(stage, ui), list_(list) {
    addOwnRows(element);
    addRow<DescriptionRow>("description", element, list);
    // Must follow the last addRow, since it moves only the children that exist by now. The strip
    // below is then measured from the stacked rows.
    stackChildren(0.03 * metrics().sW);
    // Lets the list be scrolled past its last row.
    addRect(*this, band(bottom(), 0.1 * metrics().panelHeight), colors::transparent);
}

void PropertyRows::addUnitRow(Node& node) {
    EntryField& field = addRow<InputBlock>("units", "Unit").field();
    field.setValue(node.unit());
    field.entered.connect(node, [&field, &node](const std::string& unit) {
        node.setUnit(unit);
        field.setValue(unit);
    });
}

void PropertyRows::addValueRow(Node& node, const NumberField& number) {
    auto& row = addRow<NumberRow>("value", node, number);
    // With exactly one factor the value comes from that input, so its title is shown in place of a
    // number. This is judged once, while the row is built.
    if (node.factors().size() == 1)
        row.showFixed(node.factors().front()->title());
}

void PropertyRows::addControlRows(Node& control, std::initializer_list<NumberField> numbers) {
    // The keys go by position, not by meaning: for a step, the start value, the height and the
    // time become "minValue row", "maxValue row" and "timerValue row". A fourth number would make
    // at() throw.
    constexpr std::array keys{"minValue", "maxValue", "timerValue"};
    addUnitRow(control);
    for (std::size_t index = 0; const NumberField& number : numbers)
        addRow<NumberRow>(keys.at(index++), control, number);
}

// A template over the element's class, which needs only a setColor that takes a Color.
void PropertyRows::addColorRow(auto& element, std::string_view label, Color color) {
    auto& row = addRow<ColorRow>("color", label, color);
    row.picked.connect(element, [&element](Color picked) { element.setColor(picked); });
}

// The casts rely on kind() naming the element's real class. There is no default branch, so a kind
// missing here gets the description row alone.
void PropertyRows::addOwnRows(QuibraElement& element) {
    switch (element.kind()) {
    case Kind::Container:
        return addContainerRows(static_cast<Container&>(element));
    case Kind::Pipe:
        return addPipeRows(static_cast<Pipe&>(element));
    case Kind::Connector:
        return addConnectorRows(static_cast<Connector&>(element));
    case Kind::Auxiliary:
        return addAuxiliaryRows(static_cast<Auxiliary&>(element));
    case Kind::Addition:
    case Kind::Subtraction:
    case Kind::Multiplication:
    case Kind::Division:
    case Kind::GraphicalFn:
        return addOperatorRows(static_cast<Operator&>(element));
    case Kind::Slider:
        return addSliderRows(static_cast<Slider&>(element));
    case Kind::Switch:
        // Node is enough here, as the functions in the number fields cast on to Switch or Step
        // themselves.
        return addControlRows(static_cast<Node&>(element), {switchOffValue, switchOnValue});
    case Kind::Step:
        return addControlRows(static_cast<Node&>(element), {stepStartValue, stepHeight, stepTime});
    case Kind::Pulse:
        return addPulseRow(static_cast<Pulse&>(element));
    }
}

void PropertyRows::addAuxiliaryRows(Auxiliary& auxiliary) {
    addUnitRow(auxiliary);
    addValueRow(auxiliary, auxiliaryValue);
    addRow<SymbolRow>("symbols", auxiliary, list_);
    addColorRow(auxiliary, "Set Color", auxiliary.iconColor());
}

void PropertyRows::addContainerRows(Container& container) {
    addUnitRow(container);
    addValueRow(container, containerAmount);
    auto& negative =
        addRow<SwitchRow>("canGoNegative", "Can go negative", container.canGoNegative());
    auto& lid = addRow<SwitchRow>("hasLid", "Has a lid", container.hasLid());
    addColorRow(container, "Set Liquid Color", container.liquidColor());

    // Depends on both flags, so it runs again when the other switch is flipped. It is copied into
    // that listener, and refers to the row and the container rather than to anything local to this
    // method.
    const auto showLid = [&lid, &container] {
        lid.show(container.hasLid(), container.canGoNegative());
    };
    // Being shown settles a lid that no file has given.
    container.setHasLid(container.hasLid());
    showLid();
    negative.flipped.connect(container, [&container, showLid](bool on) {
        // The flag has to be written first, because showLid reads it back from the container.
        container.setCanGoNegative(on);
        showLid();
    });
    lid.flipped.connect(container, [&container](bool on) { container.setHasLid(on); });
}

void PropertyRows::addPipeRows(Pipe& pipe) {
    addUnitRow(pipe);
    addValueRow(pipe, pipeValue);
    auto& negative = addRow<SwitchRow>("canGoNegative", "Can go negative", pipe.canGoNegative());
    // The value row feels this at its next entry, as setAmount reads the flag each time: once it
    // is off, -3 is stored as 0.
    negative.flipped.connect(pipe, [&pipe](bool on) { pipe.setCanGoNegative(on); });
    addColorRow(pipe, "Set Liquid Color", pipe.liquidColor());
}

// A connector is no Node, so it gets neither a unit nor a value.
void PropertyRows::addConnectorRows(Connector& connector) {
    addRow<StraightenRow>("straighten", connector);
    addRow<ThicknessRow>("size", connector);
}

void PropertyRows::addOperatorRows(Operator& element) {
    auto& row = addRow<SwitchRow>("titleToggle", "Show title", element.showTitle());
    row.flipped.connect(element, [&element](bool on) { element.setShowTitle(on); });
}

void PropertyRows::addSliderRows(Slider& slider) {
    addControlRows(slider, {sliderMinimum, sliderMaximum});
    addColorRow(slider, "Set Color", slider.settings().sliderFill);
}

void PropertyRows::addPulseRow(Pulse& pulse) {
    // One outer row holds all the others, so they are stacked twice: here within it, and later as
    // a single block in the list.
    auto& row = addRow<Row>("pulseAutoFire");
    // Gives back a pointer, since the array of time rows below can't hold references.
    const auto addNumber = [&](const NumberField& number) {
        return &row.add<NumberRow>(ui(), pulse, number);
    };
    addNumber(pulseOffValue);
    addNumber(pulseOnValue);
    auto& autoFire = row.add<SwitchRow>(ui(), "Auto-Fire", pulse.settings().autoFire);
    // A braced list is evaluated from left to right, so the rows are added as start time, period
    // and hold time, below the switch.
    const std::array times{addNumber(pulseStartTime), addNumber(pulseTimePeriod),
                           addNumber(pulseHoldTime)};
    times[0]->hideSeparator();
    times[1]->hideSeparator();
    // Comes before the constructor stacks the whole list, which needs this row's final height.
    row.stackChildren(0.02 * metrics().sW);

    // The array of pointers is captured by value, because the local one is gone by the time the
    // switch is flipped.
    const auto enableTimes = [times](bool on) {
        for (NumberRow* time : times) {
            time->field().setEditable(on);
            time->setAlpha(on ? 1 : dimmedAlpha);
        }
    };
    // Brings the time rows in line with the stored setting before the first flip.
    enableTimes(pulse.settings().autoFire);
    autoFire.flipped.connect(pulse, [&pulse, enableTimes](bool on) {
        enableTimes(on);
        // Read at the moment of the flip, so numbers entered since the row was built are kept and
        // only autoFire changes.
        PulseRecord settings = pulse.settings();
        settings.autoFire = on;
        pulse.setSettings(settings);
    });
}

} // namespace quibra
