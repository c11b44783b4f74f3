/*
 * Runs a callback from a timer held in a scope; resetting the scope cancels it.
 */
#include "modules/hold.hpp"

#include "platform/time/timers.hpp"

namespace quibra {
namespace {

constexpr auto holdTime = 1000ms;

} // namespace

void Hold::begin(std::function<void()> held) {
    timers_.after(holdTime, timer_, std::move(held));
}

bool Hold::endIfMoved(const TouchEvent& touch, double limit) {
    // Direction doesn't matter: 3 across and 4 down is a travel of 5.
    const bool hasMoved = length(touch.travel()) >= limit;
    if (hasMoved)
        end();
    return hasMoved;
}

} // namespace quibra
