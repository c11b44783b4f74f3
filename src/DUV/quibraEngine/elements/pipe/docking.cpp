#include "DUV/quibraEngine/elements/pipe/docking.hpp"

#include <algorithm>

namespace quibra {
namespace {

// From the pipe's centre to where it meets a tank; its very end lies a little further in.
double reachOf(double pipeWidth) {
    return 0.97 * pipeWidth / 2;
}

} // namespace

Point getPipeConnectionPoint(const Box& tank, const Box& pipe, double inset) {
    const Point offset = pipe.centre() - tank.centre();
    // In a very narrow tank the inset would carry the point over to the other side.
    const double xF = std::max(0.5 - inset / tank.width(), 0.25);
    const double lowest = (tank.height() - pipe.height()) / 2;
    return {offset.x < 0 ? -xF : xF, std::min(offset.y, lowest) / tank.height()};
}

Point centreAgainst(const Box& tank, Point attachF, double pipeWidth, int away) {
    return tank.at(anchors::centre + attachF) + Point{away * reachOf(pipeWidth), 0};
}

Point attachPointOf(const Box& tank, const Box& pipe, int away) {
    const Point offset = pipe.centre() - Point{away * reachOf(pipe.width()), 0} - tank.centre();
    return {offset.x / tank.width(), offset.y / tank.height()};
}

TurnedBox dockingReach(Point centre, Size pipe, double endThickness) {
    return {centre, {std::max(pipe.width - 2 * endThickness, 0.0), pipe.height / 2}};
}

bool meetsWalls(const TurnedBox& reach, const std::vector<TurnedBox>& walls) {
    return std::ranges::any_of(walls, [&](const TurnedBox& wall) { return reach.overlaps(wall); });
}

double spanningWidth(const Box& source, const Box& sink, int xDir) {
    const double start = source.centre().x + 0.47 * source.width() * xDir;
    const double end = sink.centre().x - 0.47 * sink.width() * xDir;
    return 1.05 * std::abs(end - start);
}

bool leavesBand(const Box& tank, const Box& pipe, double travel) {
    const Box band = tank.widened(0, -0.025 * tank.height());
    return (travel < 0 && pipe.top < band.top) || (travel > 0 && pipe.bottom > band.bottom);
}

} // namespace quibra
