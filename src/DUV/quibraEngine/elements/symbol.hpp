// What stands for an element in the formula of an operator that it feeds.
#pragma once

#include "platform/core/color.hpp"
#include "platform/core/geometry.hpp"

#include <string>
#include <variant>

namespace quibra {

struct IconSymbol {
    std::string iconKey;
    Color color = colors::black;

    bool operator==(const IconSymbol&) const = default;
};

struct PictureSymbol {
    std::string path;
    Size proportions;   // the picture's own when empty
    Point mirror{1, 1}; // -1 on a mirrored axis

    bool operator==(const PictureSymbol&) const = default;
};

using Symbol = std::variant<IconSymbol, PictureSymbol>;

} // namespace quibra
