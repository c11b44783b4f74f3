/*
 * Queues posted touches and two-finger gestures until dispatch() hands them to the display objects
 * under them, one after the other, until one consumes the event. A table of fingers tracks each
 * touch from its start, and a finger that ends without having strayed also yields a tap. Keys take
 * a separate path, to the keyboard client and then to the key listeners. Listeners run under the
 * ErrorGuard and may remove objects, cancel touches or block input, so state is updated before
 * they are called and checked again afterwards.
 */
#include "platform/input/input.hpp"

#include "platform/display/stage.hpp"

#include <utility>

namespace quibra {
namespace {

// In points: how far from the last tap the next may land to count on.
constexpr double nextTapReach = 30;

using Receivers = std::vector<Handle<DisplayObject>>;

bool holds(const Receivers& receivers, const DisplayObject* object) {
    return std::ranges::any_of(receivers, [&](const auto& held) { return held.get() == object; });
}

// Stops at the first group already held, since its own ancestors came in with it. Hits A and B in
// a group G below a root R give A, G, R, B, so G hears the event before B does.
void addWithGroups(Receivers& receivers, DisplayObject* object) {
    for (; object && !holds(receivers, object); object = object->parent())
        receivers.emplace_back(*object);
}

Receivers receiversAt(const Stage& stage, Point position) {
    Receivers receivers;
    for (DisplayObject* hit : stage.objectsAt(position))
        addWithGroups(receivers, hit);
    return receivers;
}

Receivers twoFingerReceiversAt(const Stage& stage, Point position) {
    const auto hearsTouches = [](const auto& object) { return !object->touchListeners().empty(); };
    Receivers receivers;
    for (DisplayObject* hit : stage.objectsAt(position)) {
        addWithGroups(receivers, hit);
        // An object that hears touches shields what lies behind it from the gesture, even if it
        // has no two-finger listener itself.
        if (std::ranges::any_of(receivers, hearsTouches))
            break;
    }
    return receivers;
}

// Hands an event to one receiver after the other until it is consumed. A listener that throws has
// consumed it: what lies behind a broken button must not act in its place.
template <class Event>
void deliver(const Event& event, const Receivers& receivers, ErrorGuard& guard,
             const Listeners<bool(const Event&)>& (DisplayObject::*listeners)() const) {
    for (const auto& receiver : receivers) {
        if (!receiver)
            continue;
        bool consumed = false;
        (*receiver.*listeners)().forEach([&](const auto& listener) {
            // An earlier listener of the same object may have removed it.
            if (!receiver)
                return;
            // Stays true when the listener throws, because the assignment is then skipped.
            bool answer = true;
            guard.run([&] { answer = listener(event); });
            // The object's other listeners still hear a consumed event; only the receivers after
            // it are cut off.
            consumed |= answer;
        });
        if (consumed)
            return;
    }
}

} // namespace

Input::Input(Stage& stage, ErrorGuard& guard) : stage_(stage), guard_(guard) {}

// Until the last finger lifts or the focus is released, touches go to this object alone, wherever
// they are.
void Input::setFocus(DisplayObject& object) {
    focus_ = object;
}

void Input::releaseFocus() {
    focus_ = {};
}

DisplayObject* Input::focus() const {
    return focus_.get();
}

void Input::setMultitouch(bool enabled) {
    multitouch_ = enabled;
}

void Input::setTapDelay(Duration delay) {
    tapDelay_ = delay;
}

std::optional<Point> Input::fingerPosition(int id) const {
    const auto finger = fingers_.find(id);
    return finger == fingers_.end() ? std::nullopt : std::optional(finger->second.position);
}

int Input::fingersDown() const {
    return static_cast<int>(fingers_.size());
}

// There is no call to unblock: input flows again once every such owner is gone. Dead entries are
// swept here, so the list doesn't grow without end.
void Input::blockWhile(const Owner& owner) {
    std::erase_if(blockers_, [](const Watch& blocker) { return !blocker; });
    blockers_.push_back(owner.watch());
}

bool Input::isBlocked() const {
    return std::ranges::any_of(blockers_, [](const Watch& blocker) { return bool(blocker); });
}

void Input::setKeyboardFocus(KeyboardClient& client, const Owner& owner) {
    if (keyboardFocus() == &client)
        return;
    // Watched before the old client hears of its loss, because that call may destroy the new
    // owner.
    const Watch newOwner = owner.watch();
    dropKeyboardFocus();
    // The end of the last edit may have removed the client, or given the focus to another.
    if (!newOwner || keyboardFocus())
        return;
    keyboardClient_ = &client;
    keyboardOwner_ = newOwner;
    guard_.run([&] { client.keyboardFocusGained(); });
}

void Input::dropKeyboardFocus() {
    if (KeyboardClient* client = keyboardFocus()) {
        // Cleared before the callback, so that a nested call finds no focus and can't report the
        // loss twice.
        keyboardClient_ = nullptr;
        guard_.run([&] { client->keyboardFocusLost(); });
    }
}

KeyboardClient* Input::keyboardFocus() const {
    // The raw pointer is used only while the owner lives, so the client must last as long as its
    // owner.
    return keyboardOwner_ ? keyboardClient_ : nullptr;
}

void Input::onKey(const Owner& owner, std::function<bool(const KeyEvent&)> listener) {
    keyListeners_.add(owner, std::move(listener));
}

bool Input::pressKey(const KeyEvent& key) {
    // A client takes every key, releases included, though it is told only of presses. The key
    // listeners hear the key in either case.
    KeyboardClient* client = keyboardFocus();
    bool taken = client != nullptr;
    if (client && key.isDown)
        guard_.run([&] { client->keyPressed(key); });
    keyListeners_.forEach(
        [&](const auto& listener) { guard_.run([&] { taken |= listener(key); }); });
    return taken;
}

void Input::postTouch(int id, Phase phase, Point position) {
    posted_.emplace_back(TouchEvent{id, phase, position});
}

void Input::postTwoFingers(const TwoFingerEvent& event) {
    posted_.emplace_back(event);
}

void Input::cancelTouches() {
    // Emptied first, so that nothing queued reaches the stage after the cancellation.
    posted_.clear();
    cancelFingers();
}

void Input::dispatch(Duration now) {
    now_ = now;
    // Checked before each event, as the listener of the last one may have begun to block.
    while (!posted_.empty() && !isBlocked()) {
        const auto posted = posted_.front();
        // Removed before it is handled, because a listener may call cancelTouches(), which empties
        // the queue.
        posted_.pop_front();
        std::visit([this](const auto& event) { handle(event); }, posted);
    }
    if (isBlocked())
        cancelTouches();
}

void Input::handle(const TouchEvent& posted) {
    if (posted.phase == Phase::Began)
        return beginTouch(posted.id, posted.position);
    const auto known = fingers_.find(posted.id);
    // A finger that was cancelled, or turned away while multitouch is off, has no entry, so the
    // rest of its events are ignored.
    if (known == fingers_.end())
        return;
    Finger& finger = known->second;
    finger.position = posted.position;
    // Never set back: a finger that strays and returns to its start still makes no tap.
    if (distance(finger.start, finger.position) > tapSlop)
        finger.canTap = false;
    if (posted.isOver())
        finishTouch(posted.id, posted.phase);
    else
        routeTouch({posted.id, Phase::Moved, finger.position, finger.start});
}

void Input::handle(const TwoFingerEvent& event) {
    if (fingers_.empty()) {
        deliver(event, twoFingerReceiversAt(stage_, event.position), guard_,
                &DisplayObject::twoFingerListeners);
    }
}

void Input::beginTouch(int id, Point position) {
    if (fingers_.contains(id)) // its end was lost
        finishTouch(id, Phase::Cancelled);
    if (!multitouch_ && !fingers_.empty())
        return;
    // Landing receivers are noted before any listener can change the stage, and the tap count is
    // worked out before lastTap_ is reset.
    fingers_[id] = {position, position, receiversAt(stage_, position), nextTapCount(position)};
    // Only a touch that itself becomes a tap sets this again, so a tap after a swipe counts as 1.
    lastTap_.reset();
    if (fingers_.size() > 1) {
        for (auto& entry : fingers_)
            entry.second.canTap = false;
    }
    routeTouch({id, Phase::Began, position, position});
}

void Input::finishTouch(int id, Phase phase) {
    // The id must be down. Its entry goes before the listeners run, so that one which cancels all
    // touches can't finish this finger twice.
    const Finger finger = std::move(fingers_.extract(id).mapped());
    const TouchEvent touch{id, phase, finger.position, finger.start};
    routeTouch(touch);
    guard_.emit(touchFinished, touch);
    // Comes after the routing, so the focused object still hears the last finger end.
    if (fingers_.empty())
        releaseFocus();
    // Input is tested again here, since a listener of the touch's end may have blocked it.
    if (phase == Phase::Ended && finger.canTap && !isBlocked()) {
        const TapEvent tap{finger.start, finger.tapCount};
        lastTap_ = {tap, now_};
        routeTap(tap, finger.landedOn);
    }
}

void Input::cancelFingers() {
    // Starts from the front each time, because listeners may change the table. Each pass removes
    // an entry.
    while (!fingers_.empty())
        finishTouch(fingers_.begin()->first, Phase::Cancelled);
}

void Input::routeTouch(const TouchEvent& touch) {
    deliver(touch, focus_ ? Receivers{focus_} : receiversAt(stage_, touch.position), guard_,
            &DisplayObject::touchListeners);
}

void Input::routeTap(const TapEvent& tap, const Receivers& landedOn) {
    // Else the touch that opens an overlay would go on to tap its backdrop and close it again.
    const auto isNewcomer = [&](const auto& object) {
        return !object->tapListeners().empty() && !holds(landedOn, object.get());
    };
    Receivers receivers = receiversAt(stage_, tap.position);
    // Cuts the newcomer and everything after it. If the finger landed on a button and its root,
    // and a backdrop now comes first, the list ends up empty and nobody is tapped.
    receivers.erase(std::ranges::find_if(receivers, isNewcomer), receivers.end());
    deliver(tap, receivers, guard_, &DisplayObject::tapListeners);
}

int Input::nextTapCount(Point position) const {
    // After a tap at (100, 100), a touch in time at (120, 120) is 28.3 away and counts as 2; one
    // at (125, 125) is 35.4 away and starts again at 1.
    const bool countsOn = lastTap_ && hasReached(lastTap_->end + tapDelay_, now_) &&
                          distance(lastTap_->tap.position, position) <= nextTapReach;
    return countsOn ? lastTap_->tap.count + 1 : 1;
}

} // namespace quibra
