// Fills paths with antialiasing, by the non-zero rule. Each edge leaves in the pixels that it
// crosses how much the coverage changes there, and a row is then summed from left to right.
//
// QPainter hands even a small fill to a pool of threads and waits, which stalls frames on a busy
// machine; this stays on the calling thread.
#pragma once

#include "platform/display/painter.hpp"

#include <vector>

namespace quibra {

class PathRasteriser {
public:
    // The path is in the painter's coordinates.
    void fill(Painter& painter, const QPainterPath& path, Color color);

private:
    void addOutline(const QPainterPath& path, const Transform& toArea);
    void addCurve(Point from, Point first, Point second, Point to);
    void addEdge(Point from, Point to);
    void addCrossing(int row, double left, double right, double height);
    void addStep(int row, int column, double step);
    void flush(Painter& painter, std::uint32_t pixel);

    QRect area_;
    std::size_t wordsPerRow_ = 0;
    // For each pixel of the area; all 0 between fills. A bit marks each step that was touched.
    std::vector<float> steps_;
    std::vector<std::uint64_t> marks_;
};

} // namespace quibra
