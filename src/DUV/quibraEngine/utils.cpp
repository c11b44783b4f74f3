#include "DUV/quibraEngine/utils.hpp"

namespace quibra {

double getAngle(Point from, Point to) {
    return toDegrees(std::atan2(from.y - to.y, to.x - from.x));
}

Point direction(double angle) {
    return {std::cos(toRadians(angle)), -std::sin(toRadians(angle))};
}

Point leaveBox(const Box& box, double angle, double margin) {
    const Point ray = direction(angle);
    const double across = std::abs(ray.x);
    const double down = std::abs(ray.y);
    const bool crossesASide = down * box.width() <= across * box.height() && across > 0;
    const double reach =
        crossesASide ? (box.width() / 2 + margin) / across : (box.height() / 2 + margin) / down;
    return box.centre() + ray * reach;
}

} // namespace quibra
