// Pixels in memory: what the stage is drawn into.
#pragma once

#include "platform/core/color.hpp"

#include <cstdint>
#include <filesystem>
#include <vector>

namespace quibra {

struct Bitmap {
    int width = 0;
    int height = 0;
    std::vector<std::uint32_t> pixels; // premultiplied 0xAARRGGBB, row by row

    Color at(int x, int y) const;
    bool savePng(const std::filesystem::path& path) const;
};

} // namespace quibra
