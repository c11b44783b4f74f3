/*
 * Draws a curve over a grid and lets a finger reshape it. The constructor stacks the sheet, the
 * grid, the line and a transparent rectangle, whose touches go to gridLineTouched. That turns a
 * touch into a column and a fraction of the plot's height, writes the fraction into the target's
 * record and redraws the line. With the origin at the bottom left and y growing downward, heights
 * are negated throughout.
 */
#include "DUV/quibraEngine/editors/curvePlot.hpp"

#include "modules/palette.hpp"
#include "modules/placing.hpp"
#include "platform/core/numbers.hpp"

namespace quibra {
namespace {

constexpr int rows = 20;
// A curve with more segments than this gets a grid line for only some of its points.
constexpr std::size_t mostColumnLines = 100;
// How far a touch column reaches to either side of its line, in column steps.
constexpr double columnReach = 0.45;

} // namespace

CurvePlot::CurvePlot(Stage& stage, Size size, double overhang, GraphicalFn& target)
    : Group(stage), size_(size), numSegments_(target.curve().numSegments()),
      columnStep_(size.width / static_cast<double>(numSegments_)),
      plotLine_(add<Line>(std::vector<Point>{}, Stroke{3})) {
    const Box plot = anchoredBox(size, anchors::bottomLeft);
    addRect(*this, plot, palette::plotSheet).setName("plot");
    drawGrid();
    // The line is made in the initializer list, before the sheet and the grid, and would lie under
    // them.
    plotLine_.toFront();
    updatePlotLine(target.curve());

    // The wide columns of a coarse curve stop short of the range labels beside the plot.
    const double sideReach = columnReach * std::min(columnStep_, size.width / rows);
    Rect& columns = addRect(*this, plot.widened(sideReach, overhang), colors::transparent);
    columns.onTouch(target, [this, &target](const TouchEvent& touch) {
        gridLineTouched(target.curve(), touch);
        return false;
    });
}

void CurvePlot::drawGrid() {
    auto& grid = add<Group>();
    grid.setCached(true);
    for (int row = 0; row <= rows; ++row) {
        const double y = -row * size_.height / rows;
        addRect(grid, Box{0, y, size_.width, y}.widened(0, 0.5), palette::plotGrid);
    }
    // Rounds up: 100 segments give a stride of 1, 101 a stride of 2, 250 a stride of 3. The loop
    // runs one stride past the end and min() pulls that line back, so 250 segments end with lines
    // at 249 and 250 and the right edge is never left open.
    const std::size_t stride = (numSegments_ - 1) / mostColumnLines + 1;
    for (std::size_t column = 0; column < numSegments_ + stride; column += stride) {
        const double x = static_cast<double>(std::min(column, numSegments_)) * columnStep_;
        addRect(grid, Box{x, -size_.height, x, 0}.widened(0.5, 0), palette::plotGrid);
    }
}

void CurvePlot::updatePlotLine(const GraphicalFnRecord& curve) {
    std::vector<Point> points;
    for (const double fraction : curve.outputValues)
        points.push_back(
            {static_cast<double>(points.size()) * columnStep_, -fraction * size_.height});
    plotLine_.setPoints(std::move(points));
}

void CurvePlot::gridLineTouched(GraphicalFnRecord& curve, const TouchEvent& touch) {
    const Point finger = contentToLocal(touch.position);
    const auto segments = static_cast<double>(numSegments_);
    const double column = std::clamp(std::round(finger.x / columnStep_), 0.0, segments);
    // With 0.45 to either side, a finger at 3.4 steps sets point 3, while one at 3.48 falls in the
    // gap between two columns and sets nothing.
    if (std::abs(finger.x / columnStep_ - column) > columnReach)
        return;
    const double fraction = std::clamp(roundHalfUp(-finger.y / size_.height, 3), 0.0, 1.0);
    // The segment count is read once, at construction, so the record must keep one more output
    // value than that for as long as the plot exists.
    curve.outputValues[static_cast<std::size_t>(column)] = fraction;
    updatePlotLine(curve);
    if (touch.phase == Phase::Moved) {
        pointDragged.emit(curve.xMin + column * (curve.xMax - curve.xMin) / segments,
                          curve.yMin + fraction * (curve.yMax - curve.yMin));
    }
}

} // namespace quibra
