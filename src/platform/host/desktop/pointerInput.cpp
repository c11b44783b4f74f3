/*
 * Translates Qt's pointer events into numbered touches and two-finger gestures, after mapping
 * their positions from the window to the content. The left mouse button and the touch screen go
 * through finger(), which remembers who is down and drops events that don't fit. A drag with the
 * right or middle button, the wheel and a trackpad pinch post two-finger gestures directly.
 * Cancelling forgets the fingers and the drag, so later moves and releases of those fingers have
 * no effect until a new press.
 */
#include "platform/host/desktop/pointerInput.hpp"

namespace quibra {
namespace {

// A touch screen numbers its fingers from 0.
constexpr int mouseFinger = -1;
constexpr Qt::MouseButtons panButtons = Qt::RightButton | Qt::MiddleButton;
// What one notch of the wheel does.
constexpr double spreadPerNotch = 1.12;
constexpr double pointsPerNotch = 60;

Point fromQt(QPointF point) {
    return {point.x(), point.y()};
}

Point pointerOf(const QSinglePointEvent& event, const Viewport& viewport) {
    return viewport.toContent(fromQt(event.position()));
}

} // namespace

PointerInput::PointerInput(Input& input, Size content)
    : input_(input), content_{0, 0, content.width, content.height} {}

// True means the event was of a pointer's type, even if it had no effect, as with a click beside
// the content.
bool PointerInput::handle(const QEvent& event, const Viewport& viewport) {
    switch (event.type()) {
    case QEvent::MouseButtonPress:
    case QEvent::MouseButtonDblClick:
    case QEvent::MouseMove:
    case QEvent::MouseButtonRelease:
        mouse(static_cast<const QMouseEvent&>(event), viewport);
        return true;
    case QEvent::Wheel:
        wheel(static_cast<const QWheelEvent&>(event), viewport);
        return true;
    case QEvent::NativeGesture:
        pinch(static_cast<const QNativeGestureEvent&>(event), viewport);
        return true;
    case QEvent::TouchBegin:
    case QEvent::TouchUpdate:
    case QEvent::TouchEnd:
        touchScreen(static_cast<const QTouchEvent&>(event), viewport);
        return true;
    case QEvent::TouchCancel:
        cancel();
        return true;
    default:
        return false;
    }
}

void PointerInput::cancel() {
    fingers_.clear();
    pan_.reset();
    input_.cancelTouches();
}

void PointerInput::mouse(const QMouseEvent& event, const Viewport& viewport) {
    const Point at = pointerOf(event, viewport);
    // Qt gives the buttons as they are after the event, so a button just released is missing. The
    // second press of a double click counts as a press too.
    const bool isPress = event.buttons().testAnyFlag(event.button());
    if (event.type() == QEvent::MouseMove) {
        // Without the left button down, finger() knows no such finger and drops the move.
        finger(mouseFinger, Phase::Moved, at);
        if (pan_) {
            const Point step = at - std::exchange(pan_->last, at);
            // It stays with what it began on, wherever the pointer goes.
            input_.postTwoFingers({.position = pan_->start, .pan = step, .scroll = step});
        }
    } else if (event.button() == Qt::LeftButton) {
        finger(mouseFinger, isPress ? Phase::Began : Phase::Ended, at);
    } else if (!event.buttons().testAnyFlags(panButtons)) {
        // Reached once neither pan button is held. Letting go of the right one while the middle
        // one stays down keeps the pan going.
        pan_.reset();
    } else if (!pan_ && content_.contains(at)) {
        pan_ = {at, at};
    }
}

void PointerInput::wheel(const QWheelEvent& event, const Viewport& viewport) {
    const Point at = pointerOf(event, viewport);
    const Point notches = fromQt(event.angleDelta()) / QWheelEvent::DefaultDeltasPerStep;
    if (content_.contains(at)) {
        // The spread is a factor, so notches multiply: two forward give 1.12 * 1.12 = 1.2544, and
        // two back undo them. The same two notches scroll by 120 points.
        input_.postTwoFingers({.position = at,
                               .spread = std::pow(spreadPerNotch, notches.y),
                               .scroll = notches * pointsPerNotch});
    }
}

void PointerInput::pinch(const QNativeGestureEvent& event, const Viewport& viewport) {
    const Point at = pointerOf(event, viewport);
    // The exponential turns a signed change into a factor above 0: no change gives 1, and steps of
    // 0.1 and -0.1 cancel out.
    if (event.gestureType() == Qt::ZoomNativeGesture && content_.contains(at))
        input_.postTwoFingers({.position = at, .spread = std::exp(event.value())});
}

void PointerInput::touchScreen(const QTouchEvent& event, const Viewport& viewport) {
    // A trackpad's fingers are not on the picture.
    if (event.deviceType() != QInputDevice::DeviceType::TouchScreen)
        return;
    for (const QEventPoint& point : event.points()) {
        // An event lists the fingers that rest as well as those that changed.
        if (point.state() == QEventPoint::Stationary)
            continue;
        const Phase phase = point.state() == QEventPoint::Pressed    ? Phase::Began
                            : point.state() == QEventPoint::Released ? Phase::Ended
                                                                     : Phase::Moved;
        finger(point.id(), phase, viewport.toContent(fromQt(point.position())));
    }
}

// As on a tablet, a finger lands only on the content and can't be dragged off it.
void PointerInput::finger(int id, Phase phase, Point position) {
    const Point at{std::clamp(position.x, content_.left, content_.right),
                   std::clamp(position.y, content_.top, content_.bottom)};
    const auto down = fingers_.find(id);
    // A press is dropped if its finger is already down or if clamping moved it, which means it lay
    // outside. Anything else needs a finger that is down. With content from 0 to 100, a press at
    // 120 is ignored, but a drag to 120 arrives as 100.
    if (phase == Phase::Began ? down != fingers_.end() || at != position : down == fingers_.end())
        return;
    // A drag beyond the edge may clamp to the same point again and again; it is posted once.
    if (phase == Phase::Moved && down->second == at)
        return;
    if (phase == Phase::Ended)
        fingers_.erase(down);
    else
        fingers_[id] = at;
    input_.postTouch(id, phase, at);
}

} // namespace quibra
