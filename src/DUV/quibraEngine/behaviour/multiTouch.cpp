/*
 * Decides whether the fingers on the canvas make a one-finger gesture or a pinch. Fingers enter
 * the map through claim, called by a gesture or by the sensor, and leave it when the input reports
 * them finished. From the second finger on, the sensor holds the focus, and each move pans and
 * zooms the view by the change in grip.
 */
#include "DUV/quibraEngine/behaviour/multiTouch.hpp"

#include "DUV/quibraEngine/canvasView.hpp"
#include "platform/input/input.hpp"

namespace quibra {

MultiTouch::MultiTouch(Input& input, DisplayObject& sensor, CanvasView& view)
    : input_(input), sensor_(sensor), view_(view) {
    input.touchFinished.connect(*this,
                                [this](const TouchEvent& touch) { touches_.erase(touch.id); });
}

void MultiTouch::activate(const Owner& owner) {
    sensor_.onTouch(owner, [this](const TouchEvent& touch) { return sensorTouched(touch); });
    sensor_.onTwoFingers(owner, [this](const TwoFingerEvent& fingers) {
        view_.panAndZoom(fingers.pan, fingers.spread, fingers.position);
        return true;
    });
}

bool MultiTouch::claim(const TouchEvent& touch) {
    // Keyed by id, so a first finger that the sensor and then a node both claim still counts as
    // one.
    touches_[touch.id] = touch.position;
    if (touches_.size() == 1)
        return true;
    // The first finger may have moved on while another object held the focus.
    for (auto& [id, position] : touches_)
        position = input_.fingerPosition(id).value_or(position);
    // Emitted before the focus moves, so that a drag ends before the sensor takes over its finger.
    // A third finger emits it again, and DragGesture::stop then finds no drag to end.
    pinchBegan.emit();
    input_.setFocus(sensor_);
    return false;
}

bool MultiTouch::sensorTouched(const TouchEvent& touch) {
    if (touch.phase == Phase::Began)
        return !claim(touch);
    if (touches_.size() < 2)
        return false;

    if (const auto finger = touches_.find(touch.id);
        finger != touches_.end() && touch.phase == Phase::Moved) {
        // Fingers at x 100 and 300 have centre 200 and spread 200. If the second moves to 500,
        // these become 300 and 400: a pan of 100 and a zoom by 2 about 300.
        const Grip before = grip();
        finger->second = touch.position;
        const Grip after = grip();
        // The spread is 0 when all fingers share one point. The ratio would then be useless, so
        // the view only pans.
        const bool canZoom = before.spread > 0 && after.spread > 0;
        view_.panAndZoom(after.centre - before.centre, canZoom ? after.spread / before.spread : 1,
                         after.centre);
    }
    return true;
}

MultiTouch::Grip MultiTouch::grip() const {
    Grip grip;
    for (const auto& [id, position] : touches_)
        grip.centre += position / static_cast<double>(touches_.size());
    for (const auto& [id, position] : touches_)
        grip.spread += distance(grip.centre, position);
    return grip;
}

} // namespace quibra
