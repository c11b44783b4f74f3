// The pictures of the library, of which its tour draws copies.
#pragma once

#include "modules/scaleManager.hpp"
#include "platform/display/group.hpp"
#include "platform/display/image.hpp"
#include "platform/display/text.hpp"

namespace quibra {

constexpr Size tileSize{230, 180};

// Draws a tile with a wrapped label around a group's origin, and returns the label.
Text& addTileFace(Group& tile, std::string label, double fontSize);
void addNewModelFace(Group& tile);
// The selection tick, with its top-right corner on the tile's top edge, so far right of its centre.
Image& addTileTick(Group& tile, double side, double right);

Text& addLibraryTitle(Group& parent, const ScaleManager& screen);
Text& addExportIcon(Group& parent, const ScaleManager& screen, Color color);

// The top bar's icons have this size, and their centres this y.
constexpr double topBarIconSize = 30;
constexpr double topBarY = 30;

} // namespace quibra
