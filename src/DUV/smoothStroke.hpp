// Outlines painted with the stroke image that suits their width.
#pragma once

#include "platform/display/shapes.hpp"

namespace quibra::smoothStroke {

// Replaces the shape's outline.
void stroke(Shape& object, double strokeWidth = 16, Color color = colors::black);

} // namespace quibra::smoothStroke
