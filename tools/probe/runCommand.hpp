// The probe's "run": opens a model file from the library and plays it, by finger, and prints one
// JSON object that says how that went.
#pragma once

#include "probe/probeOptions.hpp"

namespace quibra {

// Whatever the file holds, the exit status is 0. It fails only where a file can't be read or
// written.
int runCommand(const ProbeOptions& options);

} // namespace quibra
