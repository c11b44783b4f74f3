// Runs work in a process of its own, so that there is someone left to say what it was doing when it
// fails, crashes or hangs.
#pragma once

#include <array>
#include <functional>
#include <string_view>

namespace quibra {

class Watchdog {
public:
    // Returns 0 if the work returns. Otherwise prints the last words and the cause, and returns 1.
    // The work gets a Toolkit, and the caller must have none.
    static int supervise(const std::function<void(Watchdog&)>& work);

    // The next piece of work begins. It hangs if it takes too much processor time, which does not
    // pass while it waits for a busy machine.
    void watch(std::string_view lastWords);

private:
    // The two processes share this memory.
    std::array<char, 1 << 16> lastWords_{};
};

} // namespace quibra
