// The files of the assets folder, which are embedded in the program.
#pragma once

#include <optional>
#include <string>
#include <vector>

namespace quibra {

// Paths are relative to the assets folder, as in "sampleModels/Savings.qbr".
std::optional<std::string> readAsset(const std::string& path);

// The paths of all files in and below a folder of the assets, sorted; "" is the top.
std::vector<std::string> listAssets(const std::string& folder);

} // namespace quibra
