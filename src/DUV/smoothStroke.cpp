#include "DUV/smoothStroke.hpp"

#include <array>

namespace quibra::smoothStroke {
namespace {

// The widest image that is narrower than the outline.
int imageWidthFor(double strokeWidth) {
    for (const int width : std::array{32, 16, 8, 6, 4, 3}) {
        if (width < strokeWidth)
            return width;
    }
    return 2;
}

} // namespace

void stroke(Shape& object, double strokeWidth, Color color) {
    const std::string image = std::to_string(imageWidthFor(strokeWidth)) + ".png";
    object.setStroke({strokeWidth, color, "DUV/smoothStroke/" + image});
}

} // namespace quibra::smoothStroke
