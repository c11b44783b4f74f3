// Makes a text or a rectangle and puts it in its place, in one step.
#pragma once

#include "platform/display/shapes.hpp"
#include "platform/display/text.hpp"

namespace quibra {

// A text with the given place of its box on a point.
Text& addText(Group& parent, std::string text, TextStyle style, Point position,
              Point anchor = anchors::centre);
// A rectangle that fills a box of the parent.
Rect& addRect(Group& parent, const Box& box, Color color, double cornerRadius = 0);
// A rectangle over the whole screen.
Rect& addBackdrop(Group& parent, Color color);

} // namespace quibra
