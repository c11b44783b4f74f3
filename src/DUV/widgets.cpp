/*
 * Builds three widgets that keep a value and show it by the size or place of a knob image. The
 * button and the switch change when their owner calls them, while the slider also follows touches
 * on its knob. A slider drag runs from a claimed touch through knob placement to a rounded value
 * and then the signal. Setting a value from code moves the knob without that signal.
 */
#include "DUV/widgets.hpp"

#include "DUV/smoothStroke.hpp"
#include "modules/palette.hpp"
#include "platform/core/numbers.hpp"
#include "platform/display/image.hpp"
#include "platform/input/input.hpp"
#include "platform/time/transitions.hpp"

#include <utility>

namespace quibra {
namespace {

// At this width smoothStroke picks the image 2 wide, since 3 is not narrower than 3.
constexpr double outlineWidth = 3;

// The side of a push button's knob, in radii.
constexpr double releasedSide = 1.9;
constexpr double pressedSide = 1.3;

constexpr Color onFill = palette::goodGreen;
constexpr Color offFill = Color::hex(0xBDBDBD);
constexpr double switchHeightShare = 0.6;
constexpr auto flipTime = 200ms;

constexpr Size square(double side) {
    return {side, side};
}

Image& addKnob(Group& widget, double side) {
    return widget.add<Image>("images/sliderHandle.png", square(side));
}

} // namespace

PushButton::PushButton(Stage& stage, double radius)
    : Group(stage), radius_(radius),
      frame_(add<Rect>(square(2 * radius), colors::white, 0.5 * radius)),
      handle_(add<Image>("images/pushButton_Red.png", square(releasedSide * radius))) {
    smoothStroke::stroke(frame_, outlineWidth);
}

bool PushButton::isPressed() const {
    return pressed_;
}

void PushButton::ghostPressDown() {
    setPressed(true);
}

void PushButton::ghostPressUp() {
    setPressed(false);
}

// Emits on each call, even when the state stays the same. A radius of 20 gives a knob 38 wide when
// released and 26 when pressed.
void PushButton::setPressed(bool pressed) {
    pressed_ = pressed;
    handle_.setSize(square((pressed ? pressedSide : releasedSide) * radius_));
    onChange.emit();
}

// The frame must be made before the knob, and the knob before xOn_, as each reads the size of the
// one before; the members' declaration order ensures it. A width of 100 gives a frame 60 high, a
// knob of 42 and an xOn_ of 24.8.
ToggleSwitch::ToggleSwitch(Stage& stage, Transitions& transitions, double width, bool on)
    : Group(stage), transitions_(transitions), on_(on),
      frame_(add<Rect>(Size{width, switchHeightShare * width}, on ? onFill : offFill,
                       0.5 * switchHeightShare * width)),
      handle_(addKnob(*this, 0.7 * frame_.size().height)),
      xOn_(0.5 * width - 0.6 * handle_.size().width) {
    handle_.setX(on ? xOn_ : -xOn_);
}

bool ToggleSwitch::isOn() const {
    return on_;
}

void ToggleSwitch::setValue(bool on) {
    if (std::exchange(on_, on) == on)
        return;
    transitions_.to(handle_, flipTime, {.x = on ? xOn_ : -xOn_});
    whileFading_.reset();
    // The fade starts from the colour the frame has now, so a change halfway through an earlier
    // fade causes no jump.
    transitions_.animate(flipTime, whileFading_, [this, from = frame_.fill()](double progress) {
        frame_.setFill(mixed(from, on_ ? onFill : offFill, progress));
    });
}

void ToggleSwitch::flip() {
    setValue(!on_);
    onSwitchFlip.emit();
}

SliderWidget::SliderWidget(Stage& stage, Input& input, Size size, double fraction,
                           ClaimFinger claim)
    : Group(stage), input_(input), claim_(std::move(claim)), value_(fraction),
      xMax_(0.4 * size.width), bkg_(add<Rect>(size, colors::white, 0.4 * size.height)),
      track_(add<Rect>(Size{2 * xMax_, 0.25 * size.height}, colors::black.withAlpha(0.2))),
      filler_(add<Rect>(track_.size(), palette::sliderBlue)),
      handle_(addKnob(*this, 0.9 * size.height)) {
    smoothStroke::stroke(bkg_, outlineWidth);
    // Anchored at the track's left end, the filler grows rightwards when placeKnob changes its
    // width.
    filler_.setAnchor(anchors::left);
    filler_.setX(-xMax_);
    placeKnob(getPosition());

    handle_.setName("knob");
    handle_.onTouch(*this, [this](const TouchEvent& touch) { return touchKnob(touch); });
    input.touchFinished.connect(*this, [this](const TouchEvent& touch) {
        if (drag_ && drag_->finger == touch.id)
            endDrag();
    });
}

double SliderWidget::value() const {
    return value_;
}

void SliderWidget::setValue(double fraction) {
    // NaN fails both comparisons, so it is ignored too.
    if (fraction >= 0 && fraction <= 1) {
        value_ = fraction;
        placeKnob(getPosition());
    }
}

void SliderWidget::setColor(Color color) {
    filler_.setFill(color);
}

Shape& SliderWidget::bkg() {
    return bkg_;
}

bool SliderWidget::touchKnob(const TouchEvent& touch) {
    if (touch.phase == Phase::Began) {
        if (!claim_ || claim_(touch)) {
            // A second claimed finger takes the drag over from where the knob stands.
            drag_ = {touch.id, handle_.x()};
            input_.setFocus(handle_);
        } else {
            endDrag();
        }
        return true;
    }
    // Once something else has the focus, the drag ends here and the touch is reported as not
    // handled.
    if (input_.focus() != &handle_)
        endDrag();
    if (!drag_ || drag_->finger != touch.id)
        return false;
    if (touch.phase == Phase::Moved)
        dragKnob(touch);
    return true;
}

void SliderWidget::dragKnob(const TouchEvent& touch) {
    // Travel is measured from where the touch began, so rounding doesn't build up from move to
    // move.
    const double travel = contentToLocal(touch.position).x - contentToLocal(touch.start).x;
    placeKnob(drag_->knobStart + travel);
    // Uses the clamped knob position: with xMax_ 80 and the knob at 20, 100 / 160 = 0.625 becomes
    // 0.63. The knob itself stays at 20.
    value_ = roundHalfUp((handle_.x() + xMax_) / (2 * xMax_), 2);
    onSliderValueChange.emit();
}

void SliderWidget::endDrag() {
    drag_.reset();
    if (input_.focus() == &handle_)
        input_.releaseFocus();
}

void SliderWidget::placeKnob(double x) {
    handle_.setX(std::clamp(x, -xMax_, xMax_));
    filler_.setSize({handle_.x() + xMax_, track_.size().height});
}

double SliderWidget::getPosition() const {
    return std::lerp(-xMax_, xMax_, value_);
}

} // namespace quibra
