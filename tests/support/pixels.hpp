// For tests that judge what was drawn.
#pragma once

#include "platform/display/bitmap.hpp"

#include <gmock/gmock.h>

#include <ostream>

namespace quibra {

inline void PrintTo(const Color& color, std::ostream* out) {
    *out << "rgba(" << color.red << ", " << color.green << ", " << color.blue << ", " << color.alpha
         << ")";
}

constexpr double roundingOfColors = 0.02;

inline double colorDifference(Color a, Color b) {
    return std::max({std::abs(a.red - b.red), std::abs(a.green - b.green),
                     std::abs(a.blue - b.blue), std::abs(a.alpha - b.alpha)});
}

// The same colour but for rounding.
MATCHER_P(LooksLike, color, "") {
    return colorDifference(arg, color) < roundingOfColors;
}

// How many pixels of two bitmaps of one size differ by more than rounding.
inline int differingPixels(const Bitmap& a, const Bitmap& b) {
    int count = 0;
    for (int y = 0; y < a.height; ++y) {
        for (int x = 0; x < a.width; ++x)
            count += colorDifference(a.at(x, y), b.at(x, y)) >= roundingOfColors;
    }
    return count;
}

} // namespace quibra
