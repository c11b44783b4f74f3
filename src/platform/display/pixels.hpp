// Arithmetic on premultiplied 0xAARRGGBB pixels.
#pragma once

#include <cstdint>

namespace quibra {

// Every channel times share / 255, two channels at a time.
constexpr std::uint32_t fadedPixel(std::uint32_t pixel, std::uint32_t share) {
    constexpr std::uint32_t pair = 0x00FF00FF;
    const auto scaled = [share](std::uint32_t channels) {
        const std::uint32_t product = (channels & pair) * share + 0x00800080;
        return (product + (product >> 8 & pair)) >> 8 & pair;
    };
    return scaled(pixel) | scaled(pixel >> 8) << 8;
}

constexpr std::uint32_t pixelOver(std::uint32_t front, std::uint32_t back) {
    return front + fadedPixel(back, 255 - (front >> 24));
}

} // namespace quibra
