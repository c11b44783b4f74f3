#include "DUV/quibraEngine/utils.hpp"

namespace quibra {

double getAngle(Point from, Point to) {
    return toDegrees(std::atan2(from.y - to.y, to.x - from.x));
}

Point direction(double angle) {
    return {std::cos(toRadians(angle)), -std::sin(toRadians(angle))};
}

Point leaveBox(const Box& box, double angle, double margin) {
    // The ray is cut by the box grown by the margin on every side. Cutting the box itself and then
    // adding the margin along the side or the top that the ray crosses would jump at a corner, and
    // an angle near one, once written to a file and read back, could fall on the other side of it.
    const Point ray = direction(angle);
    const double across = std::abs(ray.x);
    const double down = std::abs(ray.y);
    const double halfWidth = box.width() / 2 + margin;
    const double halfHeight = box.height() / 2 + margin;
    const bool crossesASide = down * halfWidth <= across * halfHeight && across > 0;
    const double reach = crossesASide ? halfWidth / across : halfHeight / down;
    return box.centre() + ray * reach;
}

} // namespace quibra
