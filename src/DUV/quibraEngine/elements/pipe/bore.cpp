#include "DUV/quibraEngine/elements/pipe/bore.hpp"

namespace quibra {
namespace {

// How far an end of a pipe lies inside a tank. A file may link a pipe to a tank that it is nowhere
// near, and then there is no such depth. `outward` points from the pipe's centre to that end.
std::optional<double> depthIn(const std::optional<Box>& tank, const Box& pipe, int outward) {
    if (!tank || !tank->intersects(pipe))
        return {};
    const double depth = outward > 0 ? pipe.right - tank->left : tank->right - pipe.left;
    return depth < pipe.width() ? std::optional(depth) : std::nullopt;
}

} // namespace

Bore::Bore(const Box& pipe, int heading, std::optional<Box> behind, std::optional<Box> ahead,
           double wallThickness)
    : pipe_(pipe), heading_(heading), wallThickness_(wallThickness), isCapped_(ahead.has_value()) {
    const double backInset =
        depthIn(behind, pipe, -heading).value_or(std::min(wallThickness, pipe.width() / 4));
    const double frontInset = depthIn(ahead, pipe, heading).value_or(0);
    back_ = pipe.centre().x - heading * (pipe.width() / 2 - backInset);
    length_ = std::max(pipe.width() - backInset - frontInset, 0.0);
}

Point Bore::at(double along, double below) const {
    return {back_ + heading_ * along, pipe_.centre().y + below * height()};
}

std::vector<TurnedBox> Bore::walls() const {
    // The slope of a long pipe must not carry the liquid out of the glass.
    const double slope = std::min(0.8, toDegrees(std::atan2(0.1 * pipe_.height(), length_)));
    // The long walls reach into the end walls, which leaves no chink between them.
    const double from = -wallThickness_ / 2;
    const double to = length_ + (isCapped_ ? wallThickness_ / 2 : 0);
    const double middle = (from + to) / 2;
    const Size side{to - from, (pipe_.height() - height()) / 2};
    const Size end{wallThickness_, pipe_.height()};

    std::vector walls{
        TurnedBox::anchored(at(middle, 0.5), anchors::top, side, slope * heading_),
        TurnedBox::anchored(at(middle, -0.5), anchors::bottom, side, -slope * heading_),
        TurnedBox{at(-wallThickness_ / 2), end}};
    if (isCapped_)
        walls.push_back({at(length_ + wallThickness_ / 2), end});
    return walls;
}

Box Bore::lastStretch(double length) const {
    const double stretch = std::min(length, length_);
    return Box::around(at(length_ - stretch / 2), {stretch, pipe_.height()});
}

} // namespace quibra
