// The pieces that several screens have alike.
#pragma once

#include "modules/placing.hpp"
#include "modules/scaleManager.hpp"
#include "platform/display/image.hpp"

namespace quibra {

constexpr double buttonSide = 48;
// How far the centres of the top and bottom rows of buttons lie from the screen's edge.
constexpr double buttonRowInset = 0.4 * buttonSide;
// Of the bin, in the library and on the edit screen.
constexpr Color deleteButtonTint = Color::grey(117);

// Of the centres of the buttons along the bottom edge, and of those along the right one.
double bottomRowY(const ScaleManager& screen);
double rightColumnX(const ScaleManager& screen);

// A square button, named for tools and tests.
Image& addButton(Group& parent, std::string name, std::string picture, Point centre);
// Named "back", in the top-left corner.
Image& addBackButton(Group& parent, const ScaleManager& screen);
// Named "help", in the top-right corner.
Image& addHelpButton(Group& parent, const ScaleManager& screen);

} // namespace quibra
