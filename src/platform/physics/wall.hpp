// A solid box as the liquid meets it. To a wall a particle is a point: its centre may come right
// up to a face, and slides along it without friction.
#pragma once

#include "platform/physics/turnedBox.hpp"

#include <optional>
#include <span>

namespace quibra {

class Wall {
public:
    // Where a move first meets the wall.
    struct Hit {
        double share;     // of the move, from 0 to 1
        Point correction; // takes the move's end back out through the face that was met
    };

    explicit Wall(const TurnedBox& shape);

    const Box& bounds() const { return bounds_; }
    bool contains(Point point) const;
    // From the nearest point of the wall to the given one; zero inside.
    Point gapTo(Point point) const;
    // For a move that starts outside.
    std::optional<Hit> hit(Point from, Point to) const;

    // The nearest place straight out through a face that is clear of all the walls.
    Point wayOut(Point inside, std::span<const Wall> walls) const;

private:
    Point toLocal(Point vector) const { return {dot(vector, across_), dot(vector, down_)}; }
    double distanceOut(Point inside, Point direction) const;

    Point centre_;
    Point across_;
    Point down_;
    Point half_;
    Box bounds_;
};

} // namespace quibra
