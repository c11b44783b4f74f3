// "Hold to act": a finger that stays on something for a second acts, unless it has moved too far by
// then. How far is too far is each user's own, since a hold competes with a different drag on each.
#pragma once

#include "platform/core/events.hpp"
#include "platform/core/lifetime.hpp"

#include <functional>

namespace quibra {

class Timers;

class Hold {
public:
    explicit Hold(Timers& timers) : timers_(timers) {}

    // `held` is called once the hold time has passed, unless the hold ends first. A hold that is
    // under way goes on as well: end it first to start over.
    void begin(std::function<void()> held);
    // Ends the hold if the finger has come `limit` or further from where it was put down, and tells
    // whether it has.
    bool endIfMoved(const TouchEvent& touch, double limit);
    void end() { timer_.reset(); }

private:
    Timers& timers_;
    Scope timer_;
};

} // namespace quibra
