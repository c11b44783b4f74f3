/*
 * Builds the images, texts and icons of the library's tiles and top bar. Each function adds to the
 * group it is given and leaves behaviour to the caller, so the same picture can be drawn elsewhere
 * without its taps.
 */
#include "scenes/modelLibrary/looks.hpp"

#include "modules/fontawesome.hpp"
#include "modules/palette.hpp"

namespace quibra {

Text& addTileFace(Group& tile, std::string label, double fontSize) {
    tile.add<Image>("images/fileRect.png", tileSize);
    return tile.add<Text>(std::move(label),
                          TextStyle{.size = fontSize, .wrapWidth = 0.75 * tileSize.width});
}

void addNewModelFace(Group& tile) {
    addTileFace(tile, "+", 90);
}

Image& addTileTick(Group& tile, double side, double right) {
    auto& tick = tile.add<Image>("images/tickButton.png", Size{side, side});
    // A tile is drawn around its centre, so its top edge lies at minus half its height, here -90.
    tick.place(anchors::topRight, {right, -tileSize.height / 2});
    return tick;
}

Text& addLibraryTitle(Group& parent, const ScaleManager& screen) {
    auto& title = parent.add<Text>(
        "Quibra!", TextStyle{.font = Font::IndieFlower, .size = 32, .color = palette::brandPink});
    title.place(anchors::top, {screen.sW / 2, 5});
    return title;
}

Text& addExportIcon(Group& parent, const ScaleManager& screen, Color color) {
    Text& icon = fontawesome::getIcon(parent, "fa-cloud-upload", topBarIconSize, color);
    // The icon stands a fifth of the way across the screen.
    icon.setPosition({0.2 * screen.sW, topBarY});
    return icon;
}

} // namespace quibra
