// The geometry of a connector: its curve, the band in which it can be tapped, and its arrow head.
#pragma once

#include "platform/core/geometry.hpp"

#include <vector>

namespace quibra {

// A cubic Bezier curve.
struct Bezier {
    Point start;
    Point control1;
    Point control2;
    Point end;
};

// The 101 points of its 100 segments.
std::vector<Point> curvePoints(const Bezier& curve);

// The direction of travel with which a line reaches one of its points.
double angleAt(const std::vector<Point>& line, std::size_t index);

// The outline of a band along every fifth point of a line, reaching `halfWidth` to either side. It
// stops short of the end, where the arrow head lies.
std::vector<Point> lineToPolygon(const std::vector<Point>& line, double halfWidth, double endAngle);

// The arrow head of a line of that thickness, pointing right, about the point that lies on the end.
std::vector<Point> arrowHead(double thickness);

} // namespace quibra
