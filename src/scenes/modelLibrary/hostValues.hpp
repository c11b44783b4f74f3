// What the library tells its tour: where its first two tiles lie on the screen when the grid is at
// its top, and what the second one is called.
#pragma once

#include <string>

namespace quibra {

struct HostValues {
    double newFileX = 0;
    double newFileY = 0;
    double file1X = 0;
    double file1Y = 0;
    std::string file1Title = "My Quibra Model";
};

} // namespace quibra
