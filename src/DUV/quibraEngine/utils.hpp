// The model's coordinates and angles. An angle is in degrees, counter-clockwise from the right as
// seen on the screen.
#pragma once

#include "platform/core/color.hpp"
#include "platform/core/geometry.hpp"

namespace quibra {

// Converts between model coordinates and the fractions of the canvas width that records hold.
class Coordinates {
public:
    explicit Coordinates(Size canvas)
        : width_(canvas.width), centre_{canvas.width / 2, canvas.height / 2} {}

    Point getXY(Point positionF) const { return centre_ + positionF * width_; }
    Point getXFYF(Point position) const { return (position - centre_) / width_; }
    double getScreenDim(double fraction) const { return fraction * width_; }
    Size getScreenDim(Size sizeF) const { return sizeF * width_; }
    double getRelativeF(double length) const { return length / width_; }

private:
    double width_;
    Point centre_;
};

// From -180 to 180.
double getAngle(Point from, Point to);
// The vector of length 1 at an angle.
Point direction(double angle);

// Where the ray from a box's centre at an angle leaves the box grown by `margin` on every side.
Point leaveBox(const Box& box, double angle, double margin = 0);

// From 0xRRGGBB, with each channel cut down to two decimals.
constexpr Color hex2rgb(std::uint32_t rgb) {
    const auto channel = [rgb](int shift) {
        const std::uint32_t hundredths = (rgb >> shift & 0xFF) * 100 / 255;
        return hundredths / 100.0;
    };
    return {channel(16), channel(8), channel(0)};
}

} // namespace quibra
