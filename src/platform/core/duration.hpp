// Spans of the app's own time, in milliseconds, and the literals that write them (250ms, 2s).
#pragma once

#include <chrono>

namespace quibra {

using Duration = std::chrono::duration<double, std::milli>;
using namespace std::chrono_literals;

// Frame times are sums of fractions, so six frames may miss 100 ms by a hair. That still counts.
constexpr bool hasReached(Duration now, Duration due) {
    return now >= due - 1us;
}

} // namespace quibra
