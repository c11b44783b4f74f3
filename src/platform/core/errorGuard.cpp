#include "platform/core/errorGuard.hpp"

#include <array>
#include <cstdlib>
#include <cxxabi.h>
#include <dlfcn.h>
#include <execinfo.h>
#include <filesystem>
#include <span>
#include <sstream>

namespace quibra {
namespace {

std::string demangled(const char* name) {
    const std::unique_ptr<char, decltype(&std::free)> readable(
        abi::__cxa_demangle(name, nullptr, nullptr, nullptr), &std::free);
    return readable ? readable.get() : name;
}

// The function's name; for one that is not exported, its file and offset, as addr2line takes them.
std::string placeOf(void* address) {
    Dl_info info{};
    if (dladdr(address, &info) == 0)
        return "?";
    if (info.dli_sname)
        return demangled(info.dli_sname);
    std::ostringstream place;
    place << std::filesystem::path(info.dli_fname).filename().string() << "+0x" << std::hex
          << static_cast<char*>(address) - static_cast<char*>(info.dli_fbase);
    return place.str();
}

std::string stackTrace() {
    std::array<void*, 32> addresses{};
    const int depth = backtrace(addresses.data(), addresses.size());
    std::string trace = "stack traceback:";
    for (void* address : std::span(addresses.data(), depth))
        trace += "\n\t" + placeOf(address);
    return trace;
}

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
    run([this] { emit(unhandledError, UnhandledError{currentMessage(), stackTrace()}); });
    isReporting_ = false;
}

} // namespace quibra
