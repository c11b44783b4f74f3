// Turns SIGTERM and SIGINT into a request that the frame loop can honour in good order.
#pragma once

namespace quibra {

void catchStopSignals();
bool hasStopSignalArrived();

} // namespace quibra
