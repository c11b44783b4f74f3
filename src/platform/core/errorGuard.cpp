/*
 * Turns the exception being handled into an UnhandledError and raises it through run and emit. A
 * listener that throws leads back here, where the flag lets its error be counted only.
 */
#include "platform/core/errorGuard.hpp"

#include "platform/core/throwTracer.hpp"

#include <cxxabi.h>

namespace quibra {
namespace {

// Needs an exception in handling, since the bare throw would otherwise end the program.
std::string currentMessage() {
    try {
        throw;
    } catch (const std::exception& error) {
        return error.what();
    } catch (...) {
        const std::type_info* type = abi::__cxa_current_exception_type();
        return "an exception of type " + (type ? demangled(type->name()) : "unknown");
    }
}

} // namespace

void ErrorGuard::reportCurrentException() noexcept {
    ++errorCount_;
    if (isReporting_)
        return;
    isReporting_ = true;
    // The outer run also catches what building the message or trace throws, which this noexcept
    // function could not let out.
    run([this] { emit(unhandledError, UnhandledError{currentMessage(), stackTrace()}); });
    isReporting_ = false;
}

std::string ErrorGuard::stackTrace() const {
    std::string trace = "stack traceback:";
    if (tracer_) {
        for (const std::string& call : tracer_->callsOfLastThrow())
            trace += "\n\t" + call;
    }
    return trace;
}

} // namespace quibra
