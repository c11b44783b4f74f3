// Routes fingers and keys to the display objects that listen for them.
//
// A touch goes to the objects under the finger from front to back, each followed by its enclosing
// groups, each at most once, until one consumes it. All listeners of one object run, even after one
// has consumed. A tap is routed in the same way, by itself, after its touch has ended.
#pragma once

#include "platform/core/duration.hpp"
#include "platform/core/errorGuard.hpp"
#include "platform/display/displayObject.hpp"

namespace quibra {

// What takes the keys while it has the keyboard focus.
class KeyboardClient {
public:
    virtual void keyPressed(const KeyEvent& key) = 0;
    virtual void keyboardFocusGained() = 0;
    virtual void keyboardFocusLost() = 0;

protected:
    ~KeyboardClient() = default;
};

class Input {
public:
    Input(Stage& stage, ErrorGuard& guard);

    // The touch focus is one for all fingers: while it is set, every touch goes to that object
    // alone. It ends with its object, and when the last finger is lifted.
    void setFocus(DisplayObject& object);
    void releaseFocus();
    DisplayObject* focus() const;

    // While multitouch is off, as it is at first, a finger that lands beside another is ignored.
    void setMultitouch(bool enabled);
    // How soon after a tap the next touch must begin to count on.
    void setTapDelay(Duration delay);
    int fingersDown() const;

    // The client that had the focus hears of its loss at once. The focus ends with the owner.
    void setKeyboardFocus(KeyboardClient& client, const Owner& owner);
    void dropKeyboardFocus();
    KeyboardClient* keyboardFocus() const;

    // Hears the keys, and returns true to keep one from the system. Typing is never held back.
    void onKey(const Owner& owner, std::function<bool(const KeyEvent&)> listener);

    // Raised after the last event of every touch has been routed, whoever received it, and before
    // its tap. A gesture that may lose sight of its finger ends here.
    Signal<const TouchEvent&> touchFinished;

    // For the window and the test rig. Fingers wait for the next frame; keys act at once.
    void postTouch(int id, Phase phase, Point position);
    // Goes to the two-finger listeners of the objects under the pointer, in the order of a touch,
    // and no further back than the first object that listens for touches. It is dropped while a
    // finger is down.
    void postTwoFingers(const TwoFingerEvent& event);
    void cancelTouches();
    // Returns whether the app took the key.
    bool pressKey(const KeyEvent& key);

    // For the runtime: routes what has been posted.
    void dispatch(Duration now);
};

} // namespace quibra
