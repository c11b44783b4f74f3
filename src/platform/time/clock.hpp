// The source of time. It is handed in, so that tests can drive it.
#pragma once

#include "platform/core/duration.hpp"

#include <ctime>

namespace quibra {

constexpr double targetFrameRate = 60;
constexpr Duration framePeriod{1000 / targetFrameRate};

class Clock {
public:
    virtual ~Clock() = default;

    // Since the app started.
    virtual Duration elapsed() const = 0;
    // Whole seconds since the epoch.
    virtual std::time_t calendarTime() const = 0;
};

class SystemClock : public Clock {
public:
    Duration elapsed() const override { return std::chrono::steady_clock::now() - start_; }
    std::time_t calendarTime() const override { return std::time(nullptr); }

private:
    std::chrono::steady_clock::time_point start_ = std::chrono::steady_clock::now();
};

// Stands still until it is advanced.
class VirtualClock : public Clock {
public:
    explicit VirtualClock(std::time_t calendarStart) : calendarStart_(calendarStart) {}

    void advance(Duration span) { elapsed_ += span; }

    Duration elapsed() const override { return elapsed_; }
    std::time_t calendarTime() const override {
        return calendarStart_ + std::chrono::duration_cast<std::chrono::seconds>(elapsed_).count();
    }

private:
    std::time_t calendarStart_;
    Duration elapsed_{};
};

} // namespace quibra
