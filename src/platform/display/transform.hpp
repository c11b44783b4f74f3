// An affine map from one coordinate system to another.
#pragma once

#include "platform/core/geometry.hpp"

namespace quibra {

struct Transform {
    // Where the two unit vectors and the origin end up.
    Point across{1, 0};
    Point down{0, 1};
    Point origin;

    // Scales, then turns clockwise by degrees, then moves.
    static Transform placing(Point position, Point scale, double rotation);

    Point map(Point point) const { return across * point.x + down * point.y + origin; }
    // The upright box around the mapped one.
    Box map(const Box& box) const;
    // The point that maps to this one; not finite if the map is flat.
    Point unmap(Point point) const;

    // First `inner`, then this.
    Transform operator*(const Transform& inner) const;
    Transform movedBy(Point offset) const { return {across, down, origin + offset}; }

    double determinant() const { return across.x * down.y - across.y * down.x; }
    // Whether it is finite and flattens nothing.
    bool isRegular() const { return std::isnormal(determinant()) && isFinite(origin); }
    bool isUpright() const { return across.y == 0 && down.x == 0; }

    bool operator==(const Transform&) const = default;
};

} // namespace quibra
