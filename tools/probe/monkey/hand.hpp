// The monkey's fingers and its patience. It is unsteady: it keeps no pace, seldom waits for an
// animation to end, and lets other things happen in the middle of a touch.
#pragma once

#include "driver/driver.hpp"
#include "probe/monkey/targets.hpp"

namespace quibra {

class Hand {
public:
    // Each move is told, in a few words, just before it is made.
    using Teller = std::function<void(const std::string&)>;

    Hand(Driver& driver, Random& random, Teller tell);

    Driver& driver() { return driver_; }
    Random& random() { return random_; }
    void tell(const std::string& words) { tell_(words); }

    Target anyTarget() { return quibra::anyTarget(driver_.stage(), random_); }
    Point anywhere() { return quibra::anywhere(driver_.stage(), random_); }
    std::optional<Target> find(std::string_view name) {
        return targetNamed(driver_.stage(), name, random_);
    }

    void tap(const Target& target, int count = 1);
    // Tells whether there was such a thing to tap.
    bool tapNamed(std::string_view name);
    void hold(const Target& target, Duration time);
    void drag(const Target& from, Point to);
    void pinch(const Target& first);
    void type(std::string_view text);
    // A long wait passes in long frames, as on a device that is busy with something else.
    void wait(Duration time);
    void suspend();

    // Puts a second finger down, to stay there through the next few gestures.
    void restFinger(const Target& target);
    // Between two gestures: that finger may move or lift, and a little time may pass.
    void fidget();
    void liftRestingFinger();

private:
    void touch(int finger, Phase phase, Point position);
    void lift(int finger, Point position);
    void interrupt();

    Driver& driver_;
    Random& random_;
    Teller tell_;
    std::optional<Point> restingFinger_;
};

} // namespace quibra
