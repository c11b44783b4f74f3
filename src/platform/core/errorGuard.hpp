// An exception is a bug. The event loop runs every callback through this guard, which raises the
// unhandled-error event and lets the app go on.
#pragma once

#include "platform/core/signal.hpp"

#include <string>

namespace quibra {

class ThrowTracer;

struct UnhandledError {
    std::string message;
    std::string stackTrace;
};

class ErrorGuard {
public:
    // Without a tracer, the stack trace of an error names no calls.
    explicit ErrorGuard(const ThrowTracer* tracer = nullptr) : tracer_(tracer) {}

    template <class Callback>
    void run(Callback&& callback) noexcept {
        try {
            callback();
        } catch (...) {
            reportCurrentException();
        }
    }

    // Raises a signal so that one listener's error does not keep it from the others.
    template <class... Args, class... Values>
    void emit(const Signal<Args...>& signal, const Values&... values) {
        signal.forEach([&](const auto& listener) { run([&] { listener(values...); }); });
    }

    // How many errors have been caught so far.
    int errorCount() const { return errorCount_; }

    // An error inside one of its own listeners is counted, but not raised again.
    Signal<const UnhandledError&> unhandledError;

private:
    void reportCurrentException() noexcept;
    std::string stackTrace() const;

    const ThrowTracer* tracer_;
    int errorCount_ = 0;
    bool isReporting_ = false;
};

} // namespace quibra
