/*
 * Handles a turned box as an upright one around the origin: toLocal takes points and directions
 * into the box's own axes, and results go back as multiples of across_ and down_. The shares that
 * passage finds for the two axes serve both hit, for a move from outside, and distanceOut, for a
 * straight way from inside. wayOut chains such distances from wall to wall until it reaches a
 * clear place.
 */
#include "platform/physics/wall.hpp"

#include <limits>

namespace quibra {
namespace {

// How far outside a face a particle is put, in points, so that rounding cannot leave it inside.
constexpr double clearance = 1e-4;
constexpr double never = std::numeric_limits<double>::infinity();

// The shares of a move along one axis between which it is less than `half` from the middle.
struct Passage {
    double enters;
    double leaves;
};

Passage passage(double from, double move, double half) {
    if (move == 0)
        return std::abs(from) < half ? Passage{-never, never} : Passage{never, -never};
    // From -3 with a move of 4 and a half of 1, the face is 1: the move enters at share 0.5 and
    // leaves at 1.
    const double face = std::copysign(half, move);
    return {(-face - from) / move, (face - from) / move};
}

bool staysClear(double from, double to, double half) {
    return std::min(from, to) >= half || std::max(from, to) <= -half;
}

} // namespace

Wall::Wall(const TurnedBox& shape)
    : centre_(shape.centre), across_(shape.across()),
      down_(shape.down()), half_{shape.size.width / 2, shape.size.height / 2},
      bounds_(shape.bounds()) {}

bool Wall::contains(Point point) const {
    const Point local = toLocal(point - centre_);
    // A point right on a face counts as outside, in line with staysClear, which lets a move run
    // along a face.
    return std::abs(local.x) < half_.x && std::abs(local.y) < half_.y;
}

Point Wall::gapTo(Point point) const {
    const auto beyond = [](double place, double half) {
        return place - std::min(std::max(place, -half), half);
    };
    const Point local = toLocal(point - centre_);
    return across_ * beyond(local.x, half_.x) + down_ * beyond(local.y, half_.y);
}

std::optional<Wall::Hit> Wall::hit(Point from, Point to) const {
    const Point start = toLocal(from - centre_);
    const Point end = toLocal(to - centre_);
    // Past this test both axes are entered before share 1 and left after share 0. So for a start
    // outside, the share found below lies within the move.
    if (staysClear(start.x, end.x, half_.x) || staysClear(start.y, end.y, half_.y))
        return {};
    const Passage x = passage(start.x, end.x - start.x, half_.x);
    const Passage y = passage(start.y, end.y - start.y, half_.y);
    if (std::max(x.enters, y.enters) > std::min(x.leaves, y.leaves))
        return {};
    // The axis entered last has the face that is met. The correction runs along that axis alone,
    // back to the side where the move started; the rest of the move is kept and becomes the slide.
    if (x.enters > y.enters)
        return Hit{x.enters, across_ * (std::copysign(half_.x + clearance, start.x) - end.x)};
    return Hit{y.enters, down_ * (std::copysign(half_.y + clearance, start.y) - end.y)};
}

double Wall::distanceOut(Point inside, Point direction) const {
    const Point start = toLocal(inside - centre_);
    const Point move = toLocal(direction);
    return clearance + std::min(passage(start.x, move.x, half_.x).leaves,
                                passage(start.y, move.y, half_.y).leaves);
}

Point Wall::wayOut(Point inside, std::span<const Wall> walls) const {
    Point nearest = inside;
    double shortest = never;
    for (const Point direction : {-down_, across_, -across_, down_}) {
        // The first distance leaves this wall, and each further turn leaves one more, so the
        // number of walls bounds the turns. A way no shorter than the best is given up. If no
        // direction comes clear, the point is returned unchanged.
        double way = distanceOut(inside, direction);
        // A straight way crosses no wall twice.
        for (std::size_t crossed = 0; crossed < walls.size() && way < shortest; ++crossed) {
            const Point place = inside + direction * way;
            const auto next =
                std::ranges::find_if(walls, [&](const Wall& wall) { return wall.contains(place); });
            if (next == walls.end()) {
                nearest = place;
                shortest = way;
            } else {
                way += next->distanceOut(place, direction);
            }
        }
    }
    return nearest;
}

} // namespace quibra
