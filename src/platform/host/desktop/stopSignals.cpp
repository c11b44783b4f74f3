#include "platform/host/desktop/stopSignals.hpp"

#include <atomic>
#include <csignal>

namespace quibra {
namespace {

// A signal handler can reach nothing but a global.
std::atomic_flag arrived; // NOLINT(cppcoreguidelines-avoid-non-const-global-variables)

} // namespace

void catchStopSignals() {
    for (const int number : {SIGTERM, SIGINT})
        std::signal(number, [](int) { arrived.test_and_set(); });
}

bool hasStopSignalArrived() {
    return arrived.test();
}

} // namespace quibra
