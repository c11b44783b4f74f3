// One picture of everything the platform can draw, to be judged by eye: shapes, pictures, fonts,
// controls and toasts.
#pragma once

#include "driver/rig.hpp"

namespace quibra {

// Lays the sheet out on a rig of its own and writes it as a PNG.
bool savePlatformSheet(const Path& path, double density);

} // namespace quibra
