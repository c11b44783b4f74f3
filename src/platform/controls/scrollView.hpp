// A window onto larger content that scrolls along one axis, with momentum and bounce. It has no
// background and no scroll bar.
#pragma once

#include "platform/core/duration.hpp"
#include "platform/display/group.hpp"

#include <functional>

namespace quibra {

class Runtime;

enum class Axis { Vertical, Horizontal };

// Its origin is its top-left corner, as is that of its content. It consumes the touches that reach
// it, and scrolls with them; taps pass on to what is in it and behind it.
class ScrollView : public Group {
public:
    ScrollView(Stage& stage, Runtime& runtime, Size size, Axis axis);

    Group& content();
    void setSize(Size size);
    // How far the content reaches along the axis.
    void setContentLength(double length);

    // How far the content has been scrolled from its start.
    double offset() const;
    // A finger or another call cuts a timed scroll short, and then it does not complete.
    void scrollTo(double offset, Duration time = {}, std::function<void()> completion = {});

    // Takes over a touch in progress, and with it the touch focus.
    void takeFocus(const TouchEvent& touch);
    // Hands a finger to the enclosing view once it has strayed further than this across the axis.
    void yieldTo(ScrollView& outer, double strayLimit);

    // Raised whenever the user scrolls.
    Signal<> scrolled;
};

} // namespace quibra
