// A control that gives one value while its button is pressed and another while it is up. With
// auto-fire, the run presses it by model time.
#pragma once

#include "DUV/quibraEngine/elements/controls/control.hpp"

namespace quibra {

class EditSession;
class PushButton;

class Pulse : public Control {
public:
    Pulse(const NodeContext& context, const EditSession& session, Input& input,
          MultiTouch& multiTouch, const ElementRecord& record);

    ElementRecord getElementData() const override { return withOwn(record_); }
    Symbol symbolForOperator() const override { return PictureSymbol{"images/pushButtonIcon.png"}; }
    // A run starts from the button as it stands, pressed if a finger holds it or the last run's
    // auto-fire left it so; auto-fire acts from the first step on.
    void initialize() override {}
    void update() override;

    const PulseRecord& settings() const { return record_; }
    // All but the size.
    void setSettings(const PulseRecord& settings);

private:
    void touched(const TouchEvent& touch);
    void letGo();
    void updateValue();

    const EditSession& session_;
    Input& input_;
    MultiTouch& multiTouch_;
    PulseRecord record_;
    PushButton& button_;
    bool isHeld_ = false; // by a finger
    Scope whileHeld_;
    Scope releaseTimer_;
};

} // namespace quibra
