// Delayed and repeated work. A timer fires at most once a frame and never in the frame that made
// it, so 1 ms means "next frame". It ends with its owner: to cancel one, reset the Scope it names.
#pragma once

#include "platform/core/duration.hpp"
#include "platform/core/errorGuard.hpp"

#include <functional>
#include <map>
#include <optional>
#include <vector>

namespace quibra {

class Timers {
public:
    explicit Timers(ErrorGuard& guard);

    void after(Duration delay, const Owner& owner, std::function<void()> callback);
    // Fires once in the first frame that reaches `due`, but not in this one.
    void at(Duration due, const Owner& owner, std::function<void()> callback);
    void every(Duration period, const Owner& owner, std::function<void()> callback);
    void repeat(int times, Duration period, const Owner& owner, std::function<void()> callback);

    // For the runtime: a frame begins at this time; later in it, the due timers fire, the earliest
    // first.
    void beginFrame(Duration now);
    void fireDue();
    // The time at which this frame began.
    Duration now() const { return now_; }

private:
    struct Timer {
        Duration due;
        Duration period;
        std::optional<int> firingsLeft; // nothing: for ever
        Watch owner;
        std::function<void()> callback;
    };

    ErrorGuard& guard_;
    Duration now_{};
    std::multimap<Duration, Timer> waiting_;
    // Made or fired in this frame; they join the waiting ones when the next begins.
    std::vector<Timer> fresh_;
};

} // namespace quibra
