// A window onto larger content that scrolls along one axis, with momentum and bounce. It has no
// background and no scroll bar.
#pragma once

#include "platform/core/duration.hpp"
#include "platform/core/signal.hpp"
#include "platform/display/group.hpp"
#include "platform/display/shapes.hpp"

#include <deque>
#include <functional>

namespace quibra {

class Runtime;

enum class Axis { Vertical, Horizontal };

// Its origin is its top-left corner, as is that of its content. It consumes the touches that reach
// it, and scrolls with them; taps pass on to what is in it and behind it, except one that stops a
// glide.
class ScrollView : public Group {
public:
    ScrollView(Stage& stage, Runtime& runtime, Size size, Axis axis);

    Group& content() { return content_; }
    Size size() const { return hitArea_.size(); }
    void setSize(Size size);
    // How far the content reaches along the axis.
    void setContentLength(double length);

    // How far the content has been scrolled from its start.
    double offset() const { return offset_; }
    double maxOffset() const;
    // Whether it is still running on after a flick.
    bool isGliding() const;
    // Goes no further than the content's ends. A finger or another call cuts a timed scroll short,
    // and then it does not complete.
    void scrollTo(double offset, Duration time = {}, std::function<void()> completion = {});

    // Takes over a touch in progress, and with it the touch focus.
    void takeFocus(const TouchEvent& touch);
    // Hands a finger to the enclosing view once it has strayed further than this across the axis.
    void yieldTo(ScrollView& outer, double strayLimit);

    // Raised whenever the user scrolls.
    Signal<> scrolled;
    // Raised whenever the content has moved, for whatever reason.
    Signal<> offsetChanged;

private:
    struct Sample {
        Duration time;
        double position;
    };
    struct Drag {
        int finger;
        // The finger's position along the axis plus the offset that it asks for, which stays the
        // same all through the drag.
        double grip;
        bool isScrolling;
        std::deque<Sample> recent;
    };

    double along(Point vector) const;
    double across(Point vector) const;
    double withinEnds(double offset) const;
    void setOffset(double offset);
    void fitOffsetToContent();

    void touched(const TouchEvent& touch);
    void swallowNextTap();
    void beginDrag(const TouchEvent& touch, bool isScrolling);
    void follow(const TouchEvent& touch);
    void track(const TouchEvent& touch);
    void endDrag(double velocity);
    double flickVelocity() const;
    bool wheeled(Point step);

    void stopMoving();
    void glide(double velocity);
    void glideFor(Duration span);

    Runtime& runtime_;
    Axis axis_;
    Rect& hitArea_;
    Group& content_;
    double contentLength_ = 0;
    double offset_ = 0;
    double velocity_ = 0; // of the offset, in points a millisecond
    std::optional<Drag> drag_;
    Handle<ScrollView> outer_;
    double strayLimit_ = 0;
    Scope motion_; // the glide or the timed scroll
};

} // namespace quibra
