/*
 * Keeps new timers in fresh_ until beginFrame sorts them by due time into waiting_, from which
 * fireDue runs those that are due. Delays count from now_, the time of the frame. Callbacks add to
 * fresh_ alone, so a timer set while others fire waits for a later frame even with no delay, and
 * the loop in fireDue comes to an end.
 */
#include "platform/time/timers.hpp"

namespace quibra {

Timers::Timers(ErrorGuard& guard) : guard_(guard) {}

void Timers::after(Duration delay, const Owner& owner, std::function<void()> callback) {
    repeat(1, delay, owner, std::move(callback));
}

void Timers::at(Duration due, const Owner& owner, std::function<void()> callback) {
    fresh_.push_back({due, 0ms, 1, owner.watch(), std::move(callback)});
}

void Timers::every(Duration period, const Owner& owner, std::function<void()> callback) {
    fresh_.push_back({now_ + period, period, std::nullopt, owner.watch(), std::move(callback)});
}

void Timers::repeat(int times, Duration period, const Owner& owner,
                    std::function<void()> callback) {
    if (times > 0)
        fresh_.push_back({now_ + period, period, times, owner.watch(), std::move(callback)});
}

void Timers::beginFrame(Duration now) {
    now_ = now;
    for (Timer& timer : fresh_) {
        if (timer.owner)
            waiting_.emplace(timer.due, std::move(timer));
    }
    fresh_.clear();
}

void Timers::fireDue() {
    while (!waiting_.empty() && hasReached(now_, waiting_.begin()->first)) {
        Timer timer = std::move(waiting_.extract(waiting_.begin()).mapped());
        // The owner may have gone since beginFrame looked, perhaps in a callback just before.
        if (!timer.owner)
            continue;
        guard_.run(timer.callback);
        // The count is empty for timers from every(), which go on while their owner lives.
        if (timer.firingsLeft && --*timer.firingsLeft == 0)
            continue;
        // It keeps its beat, but never catches up on the beats that it has missed.
        timer.due += timer.period;
        // With a period of 100 and a due time of 200, firing at 230 makes the next 300; firing at
        // 350 finds 300 past too and makes it 450.
        if (hasReached(now_, timer.due))
            timer.due = now_ + timer.period;
        fresh_.push_back(std::move(timer));
    }
}

} // namespace quibra
