// The inside of a pipe as its liquid meets it, in model coordinates. A pipe that runs backwards has
// the mirrored bore, so "back" and "front" go by the way the liquid runs.
#pragma once

#include "platform/physics/turnedBox.hpp"

#include <optional>
#include <vector>

namespace quibra {

class Bore {
public:
    Bore() = default;
    // `heading` is 1 for liquid that runs to the right and -1 to the left. The bore stops at the
    // outer faces of the tanks behind and ahead, so that it never reaches into their liquid.
    Bore(const Box& pipe, int heading, std::optional<Box> behind, std::optional<Box> ahead,
         double wallThickness);

    int heading() const { return heading_; }
    // Whether it leads into a tank.
    bool isCapped() const { return isCapped_; }
    double length() const { return length_; }
    double height() const { return 0.6 * pipe_.height(); }
    // The point that far along from the back, and that share of the height below the centre line.
    Point at(double along, double below = 0) const;
    // Where the liquid comes out on the other side of the wall ahead.
    double mouth() const { return length_ + wallThickness_; }

    // The bottom and the top, which spread a little towards the front so that a trickle runs on;
    // the back; and before a tank, the front.
    std::vector<TurnedBox> walls() const;
    // All of it, and its last stretch of a length.
    Box box() const { return lastStretch(length_); }
    Box lastStretch(double length) const;

private:
    Box pipe_;
    int heading_ = 1;
    double wallThickness_ = 0;
    bool isCapped_ = false;
    double back_ = 0;
    double length_ = 0;
};

} // namespace quibra
