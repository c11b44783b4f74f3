// Reads the shape of a connector from the path of the finger that draws it.
#pragma once

#include "platform/core/geometry.hpp"

#include <deque>
#include <optional>

namespace quibra {

class Aim {
public:
    struct Shape {
        std::optional<double> startAngle; // nothing: as it was
        std::optional<double> endAngle;
        double handleLength = 0;
    };

    // One move of the finger, on the screen, with the distance between the connector's ends.
    Shape follow(Point finger, double chord);

private:
    std::deque<Point> firstPoints_;
    std::deque<Point> latestPoints_;
    std::deque<double> chords_;
};

} // namespace quibra
