/*
 * Keeps a knob's place and a value between two bounds in step. The record gives the knob its first
 * place; from then on a drag or a new range makes updateValue work the value out from the knob and
 * store it in the record.
 */
#include "DUV/quibraEngine/elements/controls/slider.hpp"

#include "DUV/quibraEngine/behaviour/multiTouch.hpp"
#include "DUV/quibraEngine/rules/values.hpp"
#include "DUV/quibraEngine/utils.hpp"
#include "DUV/smoothStroke.hpp"
#include "DUV/widgets.hpp"
#include "platform/core/numbers.hpp"

namespace quibra {
namespace {

// A file may hold a value outside the bounds; the knob then rests at the nearer end.
double knobPlace(const SliderRecord& slider) {
    const double fraction = (slider.value - slider.minValue) / (slider.maxValue - slider.minValue);
    // With bounds 0 and 10, a value of 12 gives 1.2, held to 1. Equal bounds that match the value
    // give 0/0, a NaN that clamp would let through, so it becomes 0.
    return std::isnan(fraction) ? 0 : std::clamp(fraction, 0.0, 1.0);
}

} // namespace

Slider::Slider(const NodeContext& context, Input& input, MultiTouch& multiTouch,
               const ElementRecord& record)
    : Control(context, record), record_(std::get<SliderRecord>(record.own)),
      widget_(main().add<SliderWidget>(input, size(), knobPlace(record_),
                                       std::bind_front(&MultiTouch::claim, &multiTouch))) {
    // Takes the value as stored, even one outside the bounds, which then lasts until the first
    // updateValue.
    setInitValue(record_.value);
    widget_.setColor(record_.sliderFill);
    widget_.onSliderValueChange.connect(*this, [this] { updateValue(); });
    outline(colors::black);
    addLabel();
}

Size Slider::size() const {
    // Not measured from main(), since the constructor needs the size before the widget is in
    // there.
    return context().coordinates.getScreenDim(SliderRecord::sizeF);
}

void Slider::setRange(double minValue, double maxValue) {
    record_.minValue = minValue;
    record_.maxValue = maxValue;
    updateValue();
}

void Slider::setColor(Color color) {
    record_.sliderFill = color;
    widget_.setColor(color);
}

void Slider::updateValue() {
    record_.value = sliderValue(record_.minValue, record_.maxValue, widget_.value());
    setValue(record_.value);
    updateValueLabel();
}

void Slider::outline(Color color) {
    smoothStroke::stroke(widget_.bkg(), roundHalfUp(0.04 * size().height), color);
}

} // namespace quibra
