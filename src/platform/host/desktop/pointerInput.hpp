// Turns a window's mouse, wheel, trackpad and touch screen into the app's fingers.
#pragma once

#include "platform/host/desktop/viewport.hpp"
#include "platform/input/input.hpp"

#include <QtGui/qevent.h>
#include <map>

namespace quibra {

class PointerInput {
public:
    PointerInput(Input& input, Size content);

    // Returns whether the event was one of a pointer.
    bool handle(const QEvent& event, const Viewport& viewport);
    // Cancels what is in progress, and ignores the rest of it.
    void cancel();

private:
    void mouse(const QMouseEvent& event, const Viewport& viewport);
    void wheel(const QWheelEvent& event, const Viewport& viewport);
    void pinch(const QNativeGestureEvent& event, const Viewport& viewport);
    void touchScreen(const QTouchEvent& event, const Viewport& viewport);
    void finger(int id, Phase phase, Point position);

    struct Pan {
        Point start;
        Point last;
    };

    Input& input_;
    Box content_;
    std::map<int, Point> fingers_; // those that are down, and where
    std::optional<Pan> pan_;
};

} // namespace quibra
