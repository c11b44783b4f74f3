// Routes fingers and keys to the display objects that listen for them.
//
// A touch goes to the objects under the finger from front to back, each followed by its enclosing
// groups, each at most once, until one consumes it. All listeners of one object run, even after one
// has consumed. A tap is routed in the same way, by itself, after its touch has ended; it never
// reaches, or passes, a listener that came under the finger only after that had touched down.
#pragma once

#include "platform/core/duration.hpp"
#include "platform/core/errorGuard.hpp"
#include "platform/core/signal.hpp"
#include "platform/display/displayObject.hpp"

#include <deque>
#include <map>
#include <variant>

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
    Duration tapDelay() const { return tapDelay_; }
    int fingersDown() const;
    // Nothing when that finger is not down.
    std::optional<Point> fingerPosition(int id) const;
    // While the owner lives no touch, tap or two-finger event reaches anything. The touches in
    // progress are cancelled.
    void blockWhile(const Owner& owner);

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
    // Acts at once, and forgets what has been posted.
    void cancelTouches();
    // Returns whether the app took the key.
    bool pressKey(const KeyEvent& key);

    // For the runtime: routes what has been posted.
    void dispatch(Duration now);

private:
    using Receivers = std::vector<Handle<DisplayObject>>;

    struct Finger {
        Point start;
        Point position;
        Receivers landedOn;
        int tapCount = 1;
        bool canTap = true;
    };
    struct LastTap {
        TapEvent tap;
        Duration end;
    };

    void handle(const TouchEvent& posted);
    void handle(const TwoFingerEvent& event);
    void beginTouch(int id, Point position);
    void finishTouch(int id, Phase phase);
    void cancelFingers();
    void routeTouch(const TouchEvent& touch);
    void routeTap(const TapEvent& tap, const Receivers& landedOn);
    int nextTapCount(Point position) const;
    bool isBlocked() const;

    Stage& stage_;
    ErrorGuard& guard_;
    Duration now_{};
    Duration tapDelay_ = 250ms;
    bool multitouch_ = false;
    std::deque<std::variant<TouchEvent, TwoFingerEvent>> posted_;
    std::map<int, Finger> fingers_;
    std::optional<LastTap> lastTap_;
    std::vector<Watch> blockers_;
    Handle<DisplayObject> focus_;
    KeyboardClient* keyboardClient_ = nullptr;
    Watch keyboardOwner_;
    Listeners<bool(const KeyEvent&)> keyListeners_;
};

} // namespace quibra
