// A control whose value is set by dragging a knob between two bounds.
#pragma once

#include "DUV/quibraEngine/elements/controls/control.hpp"

namespace quibra {

class SliderWidget;

class Slider : public Control {
public:
    Slider(const NodeContext& context, Input& input, MultiTouch& multiTouch,
           const ElementRecord& record);

    ElementRecord getElementData() const override { return withOwn(record_); }
    Size size() const override;
    Symbol symbolForOperator() const override { return PictureSymbol{"images/sliderSymbol.png"}; }

    const SliderRecord& settings() const { return record_; }
    // The minimum must be the smaller. The knob stays where it is, so the value changes.
    void setRange(double minValue, double maxValue);
    void setColor(Color color);

    void showHandles() override { outline(selectedOutline); }
    void hideHandles() override { outline(colors::black); }
    // A slider's value always shows.
    void hideValueLabel() override {}

protected:
    double outlineShare() const override { return 0.97; }

private:
    void updateValue();
    void outline(Color color);

    SliderRecord record_;
    SliderWidget& widget_;
};

} // namespace quibra
