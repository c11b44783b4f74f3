// The app's own push button, toggle switch and slider. Each is centred on its origin, and raises
// its signal for what the user does but not for setValue.
#pragma once

#include "platform/core/signal.hpp"
#include "platform/display/group.hpp"
#include "platform/display/shapes.hpp"

#include <functional>

namespace quibra {

class Image;
class Input;
class Transitions;

// It listens to nothing itself: its owner presses and releases it.
class PushButton : public Group {
public:
    PushButton(Stage& stage, double radius);

    bool isPressed() const;
    void ghostPressDown();
    void ghostPressUp();

    Signal<> onChange;

private:
    void setPressed(bool pressed);

    double radius_;
    bool pressed_ = false;
    Rect& frame_;
    Image& handle_;
};

// It listens to nothing itself: its owner flips it.
class ToggleSwitch : public Group {
public:
    ToggleSwitch(Stage& stage, Transitions& transitions, double width, bool on = true);

    bool isOn() const;
    void setValue(bool on);
    void flip();

    Signal<> onSwitchFlip;

private:
    Transitions& transitions_;
    bool on_;
    Rect& frame_;
    Image& handle_;
    double xOn_;
    Scope whileFading_;
};

class SliderWidget : public Group {
public:
    // Asked when a finger lands on the knob whether it may drag. False ends a drag under way: the
    // caller has given the fingers to another gesture.
    using ClaimFinger = std::function<bool(const TouchEvent&)>;

    SliderWidget(Stage& stage, Input& input, Size size, double fraction, ClaimFinger claim);

    // From 0 to 1; in hundredths after a drag.
    double value() const;
    // A fraction outside 0 to 1 is ignored.
    void setValue(double fraction);
    void setColor(Color color);
    Shape& bkg();

    Signal<> onSliderValueChange;

private:
    struct Drag {
        int finger;
        double knobStart;
    };

    bool touchKnob(const TouchEvent& touch);
    void dragKnob(const TouchEvent& touch);
    void endDrag();
    void placeKnob(double x);
    double getPosition() const;

    Input& input_;
    ClaimFinger claim_;
    double value_;
    double xMax_; // the track reaches this far to either side
    Rect& bkg_;
    Rect& track_;
    Rect& filler_;
    Image& handle_;
    std::optional<Drag> drag_;
};

} // namespace quibra
