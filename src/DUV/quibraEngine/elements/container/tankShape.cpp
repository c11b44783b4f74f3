#include "DUV/quibraEngine/elements/container/tankShape.hpp"

namespace quibra {
namespace {

// Where the walls are, whether or not the upper and the lower one are there. They stand a particle
// radius inside the glass, since they stop a particle at its centre.
Box wallFaces(const TankShape& tank) {
    const Box glass =
        Box::around(tank.box.centre(), {0.98 * tank.box.width(), 0.96 * tank.box.height()});
    const double radius = tank.particleRadius;
    return {glass.left + radius, glass.top - radius + tank.wallThickness, glass.right - radius,
            glass.bottom - radius};
}

// Where the tank's picture cuts its lower left corner: the middle of its outline runs from the
// first point on the side to the second on the floor, in shares of the picture's width and height.
constexpr Point cutOnTheSide{4.5 / 358, 229.0 / 256};
constexpr Point cutOnTheFloor{27.0 / 358, 251.5 / 256};

Point unitVector(Point vector) {
    return vector / length(vector);
}

bool isClosedAbove(const TankShape& tank) {
    return tank.hasLid || tank.yDir < 0;
}

bool isClosedBelow(const TankShape& tank) {
    return tank.hasLid || tank.yDir > 0;
}

} // namespace

std::vector<TurnedBox> TankShape::walls() const {
    const Box faces = wallFaces(*this);
    const Point centre = box.centre();
    const Size side{partitionThickness(particleRadius), box.height()};
    const Size end{box.width(), wallThickness};
    std::vector walls{TurnedBox::anchored({faces.left, centre.y}, anchors::right, side),
                      TurnedBox::anchored({faces.right, centre.y}, anchors::left, side)};
    if (isClosedAbove(*this))
        walls.push_back(TurnedBox::anchored({centre.x, faces.top}, anchors::bottom, end));
    if (isClosedBelow(*this))
        walls.push_back(TurnedBox::anchored({centre.x, faces.bottom}, anchors::top, end));
    return walls;
}

// The picture is stretched to the tank's size, so its cut is steeper in a tall tank than in a wide
// one. The bevels follow it, as far inside its outline as the sides are, and reach a particle
// radius into the side and the floor at either end.
std::vector<TurnedBox> TankShape::bevels() const {
    const Box faces = wallFaces(*this);
    const Point centre = box.centre();
    const double floorFace = yDir > 0 ? faces.bottom : faces.top;
    std::vector<TurnedBox> bevels;
    for (const double xDir : {1.0, -1.0}) {
        const auto inCorner = [&](Point share) {
            return Point{centre.x + xDir * (share.x - 0.5) * box.width(),
                         centre.y + yDir * (share.y - 0.5) * box.height()};
        };
        const Point onTheSide = inCorner(cutOnTheSide);
        const Point along = unitVector(inCorner(cutOnTheFloor) - onTheSide);
        Point inward{-along.y, along.x};
        if (dot(inward, centre - onTheSide) < 0)
            inward = inward * -1;
        const Point face = onTheSide + inward * particleRadius;
        const double sideFace = xDir > 0 ? faces.left : faces.right;
        const Point top = face + along * ((sideFace - face.x) / along.x);
        const Point foot = face + along * ((floorFace - face.y) / along.y);
        const Size size{length(foot - top) + 2 * particleRadius, wallThickness};
        bevels.push_back({(top + foot) / 2 - inward * (wallThickness / 2), size,
                          toDegrees(std::atan2(along.y, along.x))});
    }
    return bevels;
}

Box TankShape::interior() const {
    const Box faces = wallFaces(*this);
    return {faces.left, isClosedAbove(*this) ? faces.top : box.top, faces.right,
            isClosedBelow(*this) ? faces.bottom : box.bottom};
}

Box TankShape::exterior() const {
    const Box faces = wallFaces(*this);
    const double side = partitionThickness(particleRadius);
    return {faces.left - side, box.top, faces.right + side, box.bottom};
}

// In a small tank with small particles, those that rest on a wall lie beyond the usual margin.
Box TankShape::countBox() const {
    const Box faces = wallFaces(*this);
    return box.widened(-wallThickness / 4, -wallThickness / 4).joined(faces);
}

Box TankShape::rimBand() const {
    return {box.left, box.top - particleRadius, box.right, box.top + particleRadius};
}

// Those along the sides and the floor reach into the glass.
double TankShape::capacity() const {
    const Box room = interior().widened(particleRadius / 2, particleRadius / 4);
    return std::max(room.width(), 0.0) * std::max(room.height(), 0.0) /
           particleArea(particleRadius);
}

Point TankShape::admitted(Point point, double height) const {
    Box room = interior().widened(-particleRadius / 10, -particleRadius);
    room.top = std::max(room.top, box.top + wallThickness + particleRadius) + height;
    const auto within = [](double place, double low, double high) {
        return low <= high ? std::clamp(place, low, high) : high;
    };
    return {within(point.x, room.left, room.right), within(point.y, room.top, room.bottom)};
}

} // namespace quibra
