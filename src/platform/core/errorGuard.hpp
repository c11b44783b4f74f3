// An exception is a bug. The event loop runs every callback through this guard, which raises the
// unhandled-error event and lets the app go on.
#pragma once

#include "platform/core/signal.hpp"

#include <string>

namespace quibra {

struct UnhandledError {
    std::string message;
    std::string stackTrace;
};

class ErrorGuard {
public:
    template <class Callback>
    void run(Callback&& callback) noexcept {
        try {
            callback();
        } catch (...) {
            reportCurrentException();
        }
    }

    // How many errors have been caught so far.
    int errorCount() const { return errorCount_; }

    Signal<const UnhandledError&> unhandledError;

private:
    void reportCurrentException() noexcept;

    int errorCount_ = 0;
};

} // namespace quibra
