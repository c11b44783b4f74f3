// What an error report can tell of where an exception came from. Only some systems can tell it, so
// a host offers a tracer where it has one, and a report without one gives no calls.
#pragma once

#include <string>
#include <vector>

namespace quibra {

class ThrowTracer {
public:
    virtual ~ThrowTracer() = default;

    // The calls that led to this thread's latest throw, innermost first.
    virtual std::vector<std::string> callsOfLastThrow() const = 0;
};

// A symbol's or type's name as the source writes it.
std::string demangled(const char* name);

} // namespace quibra
