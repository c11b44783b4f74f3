// Arithmetic on premultiplied 0xAARRGGBB pixels.
#pragma once

#include <bit>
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

// Four pixels, on which the processor works at once.
using FourPixels [[gnu::vector_size(4 * sizeof(std::uint32_t))]] = std::uint32_t;

// Each the same as pixelOver. The channels are multiplied sixteen bits at a time, which every
// processor does in one instruction.
inline FourPixels pixelsOver(FourPixels front, FourPixels back) {
    using Channels [[gnu::vector_size(sizeof(FourPixels))]] = std::uint16_t;
    constexpr std::uint32_t pair = 0x00FF00FF;
    const FourPixels share = 255 - (front >> 24);
    const auto shares = std::bit_cast<Channels>(share | share << 16);
    const auto faded = [&](FourPixels channels) {
        const Channels product = std::bit_cast<Channels>(channels & pair) * shares + 0x80;
        return std::bit_cast<FourPixels>(Channels((product + (product >> 8)) >> 8));
    };
    return front + (faded(back) | faded(back >> 8) << 8);
}

} // namespace quibra
