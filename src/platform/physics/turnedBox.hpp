// A rectangle that may be turned about its centre: the shape of every body.
#pragma once

#include "platform/core/geometry.hpp"

namespace quibra {

struct TurnedBox {
    Point centre;
    Size size;
    double rotation = 0; // degrees, clockwise on the screen

    // The box whose `anchor` (shares of its width and height) lies at `place`, turned about it.
    static TurnedBox anchored(Point place, Point anchor, Size size, double rotation = 0);

    // The unit vectors along the box's width and along its height.
    Point across() const;
    Point down() const;

    Box bounds() const;
    bool overlaps(const TurnedBox& other) const;
    constexpr bool operator==(const TurnedBox&) const = default;
};

} // namespace quibra
