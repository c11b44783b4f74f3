/*
 * Samples a connector's curve and derives its outlines from plain points, with no state kept
 * between calls. The sampled line feeds the band, which takes its sideways directions from the
 * angles along that line. The arrow head is built apart, around its own origin.
 */
#include "DUV/quibraEngine/render/bezier.hpp"

#include "DUV/quibraEngine/utils.hpp"

namespace quibra {
namespace {

constexpr int segments = 100;
// In line thicknesses.
constexpr double headWidth = 4;
constexpr double headLength = 3;

} // namespace

std::vector<Point> curvePoints(const Bezier& curve) {
    std::vector<Point> points;
    points.reserve(segments + 1);
    for (int i = 0; i <= segments; ++i) {
        const double t = static_cast<double>(i) / segments;
        const double u = 1 - t;
        // The four weights add up to 1; at t = 0.5 they are 1/8, 3/8, 3/8 and 1/8.
        points.push_back(curve.start * (u * u * u) + curve.control1 * (3 * t * u * u) +
                         curve.control2 * (3 * t * t * u) + curve.end * (t * t * t));
    }
    return points;
}

// Needs at least three points. Of 101, index 100 is clamped to 99 and gives the angle from point
// 98 to 99.
double angleAt(const std::vector<Point>& line, std::size_t index) {
    // Both ends take the direction of the point beside them.
    const std::size_t inner = std::clamp<std::size_t>(index, 1, line.size() - 2);
    return getAngle(line[inner - 1], line[inner]);
}

std::vector<Point> lineToPolygon(const std::vector<Point>& line, double halfWidth,
                                 double endAngle) {
    constexpr std::size_t stride = 5;
    std::vector<Point> near;
    std::vector<Point> far;
    for (std::size_t i = 0; i < line.size(); i += stride) {
        Point point = line[i];
        // The last point is sampled only when the count is one more than a multiple of five, as
        // with 101.
        if (i + 1 == line.size()) {
            // With a half width of 5 and a last stride of 30, the room is 20 and the shift 14.
            const double room = std::min(distance(point, line[i - stride]), headWidth * halfWidth);
            point += direction(endAngle) * (0.7 * room);
        }
        const Point normal = direction(angleAt(line, i) - 90) * halfWidth;
        near.push_back(point - normal);
        far.push_back(point + normal);
    }
    // The far side is appended backwards, so that the outline runs round the band without crossing
    // itself.
    near.insert(near.end(), far.rbegin(), far.rend());
    return near;
}

std::vector<Point> arrowHead(double thickness) {
    const double length = headLength * thickness;
    const double halfWidth = headWidth * thickness / 2;
    // A thickness of 2 gives corners at (-4.8, -4), (1.2, 0) and (-4.8, 4).
    return {{-0.8 * length, -halfWidth}, {0.2 * length, 0}, {-0.8 * length, halfWidth}};
}

} // namespace quibra
