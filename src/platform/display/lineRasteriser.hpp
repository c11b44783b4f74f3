// Draws wide antialiased lines of many segments, several times faster than filling their outline:
// a pixel's coverage follows from its distance to the nearest segment. Joints are round and the two
// ends are flat.
#pragma once

#include "platform/display/painter.hpp"

#include <vector>

namespace quibra {

class LineRasteriser {
public:
    // Points and width are in the painter's coordinates. Points that are not finite are left out.
    void draw(Painter& painter, std::span<const Point> points, double width, Color color);

private:
    struct End {
        Point at;
        Point inward; // of length 1
    };
    struct Columns {
        int first = 0;
        int end = 0;
    };

    void coverLine();
    void coverSegment(Point from, Point to, std::span<const End> ends);
    void flush(Painter& painter, std::uint32_t pixel);

    QRect area_;
    double reach_ = 0;          // from the middle of the line to where its coverage ends, in pixels
    std::vector<Point> points_; // in the pixels of the area
    std::vector<std::uint8_t> coverage_; // of the area; all 0 between draws
    std::vector<Columns> covered_;       // for each row
};

} // namespace quibra
