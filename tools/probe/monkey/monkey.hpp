// Makes random gestures on the whole app, from its first launch on, and checks the invariants after
// each. The seed chooses the device and the screen too, and the same seed makes the same gestures.
#pragma once

#include "probe/probeOptions.hpp"

namespace quibra {

// Prints what was reached and returns 0; or prints the last gestures and the fault, and returns 1.
int monkeyCommand(const ProbeOptions& options);

} // namespace quibra
