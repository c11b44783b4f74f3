// The geometry of a container as its liquid meets it, in model coordinates.
#pragma once

#include "platform/physics/turnedBox.hpp"

#include <vector>

namespace quibra {

// The room that a particle takes in liquid at rest.
constexpr double particleArea(double radius) {
    return 2 * radius * radius;
}

// Of a wall with liquid on both sides: so thick that the two don't feel each other, and so thin
// that a stream seems to run on through it.
constexpr double partitionThickness(double radius) {
    return 2 * radius;
}

struct TankShape {
    Box box;
    int yDir = 1; // -1: upside down
    bool hasLid = false;
    double wallThickness = 0; // of all but the sides, which are partitions
    double particleRadius = 0;

    // The floor, the two sides and, with a lid, the roof.
    std::vector<TurnedBox> walls() const;
    // The slanted corners of the floor.
    std::vector<TurnedBox> bevels() const;

    // Between the inner faces of the walls, and as far as an open end.
    Box interior() const;
    // As tall as the tank, and as wide as the outer faces of its sides.
    Box exterior() const;
    // The particles in it are the tank's.
    Box countBox() const;
    // Along the upper edge, also of a tank that is upside down.
    Box rimBand() const;
    // About how many particles lie in it at rest when it is brim-full.
    double capacity() const;
    // The nearest place to a point where new liquid is inside, and clear of the rim also if it
    // reaches that much higher.
    Point admitted(Point point, double height = 0) const;
};

} // namespace quibra
