// Spans of the app's own time, in milliseconds, and the literals that write them (250ms, 2s).
#pragma once

#include <chrono>

namespace quibra {

using Duration = std::chrono::duration<double, std::milli>;
using namespace std::chrono_literals;

} // namespace quibra
