// `quibra-probe gallery`: walks through the app by fingers and writes a picture of every screen,
// panel, overlay, help page and kind of element, and of each sample's run.
#pragma once

#include "probe/probeOptions.hpp"

namespace quibra {

int galleryCommand(const ProbeOptions& options);

} // namespace quibra
