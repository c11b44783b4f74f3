// Hands model files to other apps, in the way of each platform.
#pragma once

#include "platform/host/host.hpp"

namespace quibra {

// The owner waits for the report that the files were sent.
void shareModelFiles(Host& host, const std::vector<Path>& files, const Owner& owner);

} // namespace quibra
