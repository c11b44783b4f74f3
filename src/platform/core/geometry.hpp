// Points, sizes and boxes. The y axis points down the screen.
#pragma once

#include <algorithm>
#include <cmath>
#include <numbers>

namespace quibra {

// Serves as a position and as an offset: one position minus another is the way between them.
struct Point {
    double x = 0;
    double y = 0;

    constexpr Point operator+(Point other) const { return {x + other.x, y + other.y}; }
    constexpr Point operator-(Point other) const { return {x - other.x, y - other.y}; }
    constexpr Point operator-() const { return {-x, -y}; }
    constexpr Point operator*(double factor) const { return {x * factor, y * factor}; }
    // A divisor of zero gives infinities or NaN at run time, which isFinite detects.
    constexpr Point operator/(double divisor) const { return {x / divisor, y / divisor}; }
    constexpr Point& operator+=(Point other) { return *this = *this + other; }
    // Compares exactly, so sums that differ by a rounding error are unequal.
    constexpr bool operator==(const Point&) const = default;
};

struct Size {
    double width = 0;
    double height = 0;

    constexpr Size operator*(double factor) const { return {width * factor, height * factor}; }
    constexpr bool operator==(const Size&) const = default;
};

// An upright rectangle.
struct Box {
    // Nothing keeps the edges in order. With right less than left, the width is negative and no
    // point is contained. The default is the single point at the origin.
    double left = 0;
    double top = 0;
    double right = 0;
    double bottom = 0;

    // A size of 4 by 6 around (10, 10) gives left 8, top 7, right 12 and bottom 13.
    static constexpr Box around(Point centre, Size size) {
        return {centre.x - size.width / 2, centre.y - size.height / 2, centre.x + size.width / 2,
                centre.y + size.height / 2};
    }

    constexpr double width() const { return right - left; }
    constexpr double height() const { return bottom - top; }
    constexpr Size size() const { return {width(), height()}; }
    constexpr Point centre() const { return at({0.5, 0.5}); }

    // The point at the given shares of the width and the height.
    constexpr Point at(Point anchor) const {
        // Shares are not clamped: between 10 and 30, a share of 0.25 gives 15 and one of 1.5 gives
        // 40, outside the box.
        return {left + anchor.x * width(), top + anchor.y * height()};
    }
    // The edges count as inside.
    constexpr bool contains(Point point) const {
        return point.x >= left && point.x <= right && point.y >= top && point.y <= bottom;
    }
    // Touching is enough: a box that ends at 10 meets one that starts at 10.
    constexpr bool intersects(const Box& other) const {
        return left <= other.right && other.left <= right && top <= other.bottom &&
               other.top <= bottom;
    }
    // A default box counts as the origin, so joining it to a box from (5, 5) to (9, 9) gives one
    // from (0, 0) to (9, 9). Start a union from a real box.
    constexpr Box joined(const Box& other) const {
        return {std::min(left, other.left), std::min(top, other.top), std::max(right, other.right),
                std::max(bottom, other.bottom)};
    }
    // Each side moves by the full amount, so the width grows by twice `across`. Negative amounts
    // shrink, and can swap the edges: a width of 4 with -3 across becomes -2.
    constexpr Box widened(double across, double down) const {
        return {left - across, top - down, right + across, bottom + down};
    }
    constexpr bool operator==(const Box&) const = default;
};

// Places within a box, as shares of its width and height.
namespace anchors {
// Meant for Box::at. As y points down, the top has share 0 and the bottom share 1.
constexpr Point topLeft{0, 0};
constexpr Point top{0.5, 0};
constexpr Point topRight{1, 0};
constexpr Point left{0, 0.5};
constexpr Point centre{0.5, 0.5};
constexpr Point right{1, 0.5};
constexpr Point bottomLeft{0, 1};
constexpr Point bottom{0.5, 1};
constexpr Point bottomRight{1, 1};
} // namespace anchors

constexpr double dot(Point one, Point other) {
    return one.x * other.x + one.y * other.y;
}

inline double length(Point vector) {
    // hypot keeps the squares of very large or small coordinates from overflowing or vanishing.
    return std::hypot(vector.x, vector.y);
}

inline double distance(Point from, Point to) {
    return length(to - from);
}

inline bool isFinite(Point point) {
    return std::isfinite(point.x) && std::isfinite(point.y);
}

inline bool isFinite(const Box& box) {
    return isFinite(Point{box.left, box.top}) && isFinite(Point{box.right, box.bottom});
}

constexpr double toRadians(double degrees) {
    return degrees * std::numbers::pi / 180;
}

constexpr double toDegrees(double radians) {
    return radians * 180 / std::numbers::pi;
}

} // namespace quibra
