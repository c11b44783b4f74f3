// Readable traces of the call stack, for error reports.
#pragma once

#include <string>

namespace quibra {

// The calls that led to this thread's latest throw, innermost first and one to a line.
std::string stackTraceOfLastThrow();

// A symbol's or type's name as the source writes it.
std::string demangled(const char* name);

} // namespace quibra
