// A colour with straight (not premultiplied) alpha; every channel runs from 0 to 1.
#pragma once

#include <cmath>
#include <cstdint>

namespace quibra {

struct Color {
    double red = 0;
    double green = 0;
    double blue = 0;
    double alpha = 1;

    // From 0xRRGGBB.
    static constexpr Color hex(std::uint32_t rgb) {
        return {(rgb >> 16 & 0xFF) / 255.0, (rgb >> 8 & 0xFF) / 255.0, (rgb & 0xFF) / 255.0};
    }
    // From a level of 0 to 255.
    static constexpr Color grey(int level) { return {level / 255.0, level / 255.0, level / 255.0}; }

    constexpr Color withAlpha(double opacity) const { return {red, green, blue, opacity}; }
    constexpr bool operator==(const Color&) const = default;
};

// From the first colour at share 0 to the second at share 1.
constexpr Color mixed(Color from, Color to, double share) {
    return {std::lerp(from.red, to.red, share), std::lerp(from.green, to.green, share),
            std::lerp(from.blue, to.blue, share), std::lerp(from.alpha, to.alpha, share)};
}

namespace colors {
constexpr Color black{0, 0, 0};
constexpr Color white{1, 1, 1};
constexpr Color red{1, 0, 0};
constexpr Color transparent{0, 0, 0, 0};
// The background of the app, and of a new model.
constexpr Color paper = Color::grey(245);
} // namespace colors

} // namespace quibra
