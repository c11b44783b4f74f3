// A short way, in single precision. Within a step the solver counts from where each particle began
// it, which is as exact far out on the canvas as near its origin, and twice as quick as Point.
#pragma once

#include "platform/core/geometry.hpp"
#include "platform/physics/lanes.hpp"

#include <bit>

namespace quibra {

struct Shift {
    float x = 0;
    float y = 0;

    constexpr Shift operator+(Shift other) const { return {x + other.x, y + other.y}; }
    constexpr Shift operator-(Shift other) const { return {x - other.x, y - other.y}; }
    constexpr Shift operator*(float factor) const { return {x * factor, y * factor}; }
    constexpr Shift& operator+=(Shift other) { return *this = *this + other; }
    constexpr Shift& operator-=(Shift other) { return *this = *this - other; }
};

// One shift in each lane.
struct ShiftLanes {
    Lanes x;
    Lanes y;

    ShiftLanes operator+(ShiftLanes other) const { return {x + other.x, y + other.y}; }
    ShiftLanes operator-(ShiftLanes other) const { return {x - other.x, y - other.y}; }
    ShiftLanes operator*(Lanes factor) const { return {x * factor, y * factor}; }
    Lanes squaredLength() const { return x * x + y * y; }
};

// Each shift travels as one double, which takes half the instructions of two floats.
inline ShiftLanes inLanes(const Shift& a, const Shift& b, const Shift& c, const Shift& d) {
    using Doubles [[gnu::vector_size(sizeof(Lanes))]] = double;
    const auto low =
        std::bit_cast<Lanes>(Doubles{std::bit_cast<double>(a), std::bit_cast<double>(b)});
    const auto high =
        std::bit_cast<Lanes>(Doubles{std::bit_cast<double>(c), std::bit_cast<double>(d)});
    return {__builtin_shufflevector(low, high, 0, 2, 4, 6),
            __builtin_shufflevector(low, high, 1, 3, 5, 7)};
}

constexpr float dot(Shift one, Shift other) {
    return one.x * other.x + one.y * other.y;
}

constexpr Shift toShift(Point way) {
    return {static_cast<float>(way.x), static_cast<float>(way.y)};
}

constexpr Point toPoint(Shift way) {
    return {way.x, way.y};
}

// Shortened to the limit if it is longer. Without a branch, so that loops can take several at once.
inline Shift limited(Shift way, float limit) {
    return way * (limit / std::sqrt(std::max(dot(way, way), limit * limit)));
}

} // namespace quibra
