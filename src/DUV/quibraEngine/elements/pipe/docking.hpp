// Where a pipe sits against the containers that hold it. An attach point counts from a container's
// centre, in its widths and heights, so that it keeps its place when the container is resized.
#pragma once

#include "platform/physics/turnedBox.hpp"

#include <vector>

namespace quibra {

// Where a pipe attaches: `inset` inside the side on which its centre lies (the right, if on
// neither), at its own height, but not reaching below the floor.
Point getPipeConnectionPoint(const Box& tank, const Box& pipe, double inset);

// `away` is the direction, 1 or -1, in which the pipe leads from the tank. The second of these
// gives the attach point from which the first leaves a pipe where it is.
Point centreAgainst(const Box& tank, Point attachF, double pipeWidth, int away);
Point attachPointOf(const Box& tank, const Box& pipe, int away);

// The part of a pipe that meets a tank's walls: its length less its two ends, which are
// `endThickness` thick, and the middle half of its height.
TurnedBox dockingReach(Point centre, Size pipe, double endThickness);
// Whether that part overlaps any of a tank's walls.
bool meetsWalls(const TurnedBox& reach, const std::vector<TurnedBox>& walls);

// The width of a pipe that joins two tanks.
double spanningWidth(const Box& source, const Box& sink, int xDir);

// Whether a pipe that has been carried up or down (`travel` below or above 0) now reaches out of
// the middle 95% of a tank's height on that side.
bool leavesBand(const Box& tank, const Box& pipe, double travel);

} // namespace quibra
