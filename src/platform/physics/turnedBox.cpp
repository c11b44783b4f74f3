/*
 * Derives a box's two unit vectors from its rotation, and measures how far a box reaches along a
 * given direction. The upright bounds and the overlap test both rest on those lengths.
 */
#include "platform/physics/turnedBox.hpp"

#include <array>

namespace quibra {
namespace {

double lengthAlong(Point vector, Point axis) {
    return std::abs(dot(vector, axis));
}

double extentAlong(const TurnedBox& box, Point axis) {
    return box.size.width * lengthAlong(box.across(), axis) +
           box.size.height * lengthAlong(box.down(), axis);
}

} // namespace

TurnedBox TurnedBox::anchored(Point place, Point anchor, Size size, double rotation) {
    TurnedBox box{place, size, rotation};
    // For a 10 by 4 box with anchor {0, 0} the centre goes 5 along the width and 2 along the
    // height from `place`.
    box.centre += box.across() * ((0.5 - anchor.x) * size.width) +
                  box.down() * ((0.5 - anchor.y) * size.height);
    return box;
}

Point TurnedBox::across() const {
    return {std::cos(toRadians(rotation)), std::sin(toRadians(rotation))};
}

Point TurnedBox::down() const {
    const Point axis = across();
    return {-axis.y, axis.x};
}

Box TurnedBox::bounds() const {
    return Box::around(centre, {extentAlong(*this, {1, 0}), extentAlong(*this, {0, 1})});
}

bool TurnedBox::overlaps(const TurnedBox& other) const {
    const std::array axes{across(), down(), other.across(), other.down()};
    return std::ranges::all_of(axes, [&](Point axis) {
        // The boxes are apart if one of the four side directions separates them. Extents are full
        // lengths, hence the doubled distance; boxes that just touch overlap.
        return 2 * lengthAlong(other.centre - centre, axis) <=
               extentAlong(*this, axis) + extentAlong(other, axis);
    });
}

} // namespace quibra
