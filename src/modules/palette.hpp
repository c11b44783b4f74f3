// The colours that more than one part of the app wears.
#pragma once

#include "platform/core/color.hpp"

namespace quibra::palette {

constexpr Color brandPink = Color::hex(0xDE43A1);
// What is on, or has gone well.
constexpr Color goodGreen = Color::hex(0x8BC34A);
// The filled part of a slider, until it is given a colour.
constexpr Color sliderBlue{0.2, 0.5, 0.8};
// The sheet under a graph or a curve, and its grid.
constexpr Color plotSheet = Color::hex(0xFFFDE7).withAlpha(0.6);
constexpr Color plotGrid = colors::black.withAlpha(0.2);
// Darkens the screen behind a help page, an info overlay or the expanded graph.
constexpr Color curtain = colors::black.withAlpha(0.9);

} // namespace quibra::palette
