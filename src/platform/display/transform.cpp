/*
 * Builds, applies, inverts and chains affine maps.
 */
#include "platform/display/transform.hpp"

namespace quibra {

Transform Transform::placing(Point position, Point scale, double rotation) {
    if (rotation == 0)
        return {{scale.x, 0}, {0, scale.y}, position};
    const double sine = std::sin(toRadians(rotation));
    const double cosine = std::cos(toRadians(rotation));
    // At 90 degrees and scale 1, across is about (0, 1) and down about (-1, 0), which is clockwise
    // where y runs down.
    return {Point{cosine, sine} * scale.x, Point{-sine, cosine} * scale.y, position};
}

Box Transform::map(const Box& box) const {
    const auto spanned = [](Point a, Point b) {
        return Box{std::min(a.x, b.x), std::min(a.y, b.y), std::max(a.x, b.x), std::max(a.y, b.y)};
    };
    const Box diagonal = spanned(map(Point{box.left, box.top}), map(Point{box.right, box.bottom}));
    if (isUpright())
        return diagonal;
    // Once turned, one diagonal is not enough: that of a unit square at 45 degrees maps to a line
    // of no width.
    return diagonal.joined(
        spanned(map(Point{box.right, box.top}), map(Point{box.left, box.bottom})));
}

Point Transform::unmap(Point point) const {
    const Point offset = point - origin;
    // Cramer's rule: with across (2, 0), down (0, 4) and offset (6, 8) it gives (24, 16) / 8 = (3,
    // 2).
    return Point{offset.x * down.y - offset.y * down.x, offset.y * across.x - offset.x * across.y} /
           determinant();
}

Transform Transform::operator*(const Transform& inner) const {
    // The inner unit vectors are directions, so they must not be moved by this map's origin.
    const Transform linear{across, down, {}};
    return {linear.map(inner.across), linear.map(inner.down), map(inner.origin)};
}

} // namespace quibra
