/*
 * Turns a mangled C++ name into readable text, or returns the name as given when it can't be
 * demangled.
 */
#include "platform/core/throwTracer.hpp"

#include <cstdlib>
#include <cxxabi.h>
#include <memory>

namespace quibra {

std::string demangled(const char* name) {
    // The demangler allocates its result with malloc, so free has to release it.
    const std::unique_ptr<char, decltype(&std::free)> readable(
        abi::__cxa_demangle(name, nullptr, nullptr, nullptr), &std::free);
    return readable ? readable.get() : name;
}

} // namespace quibra
