/*
 * Works out the shared button positions from the screen's size and safe-area insets, and adds
 * named buttons there.
 */
#include "scenes/furniture.hpp"

#include "platform/display/group.hpp"

namespace quibra {

double bottomRowY(const ScaleManager& screen) {
    // With no inset the centre lies 19.2 above the edge, which is less than half a button's side.
    return screen.sH - buttonRowInset - screen.safeAreaHelper.bottomInset / 2;
}

double rightColumnX(const ScaleManager& screen) {
    return screen.sW - buttonSide / 2 - screen.safeAreaHelper.rightInset;
}

Image& addButton(Group& parent, std::string name, std::string picture, Point centre) {
    auto& button = parent.add<Image>(std::move(picture), Size{buttonSide, buttonSide});
    button.setName(std::move(name));
    button.setPosition(centre);
    return button;
}

Image& addBackButton(Group& parent, const ScaleManager& screen) {
    // Half a side plus half the left inset: 24 without an inset, 44 with one of 40.
    const double x = (buttonSide + screen.safeAreaHelper.leftInset) / 2;
    return addButton(parent, "back", "images/backButtonWBuffer.png", {x, buttonRowInset});
}

Image& addHelpButton(Group& parent, const ScaleManager& screen) {
    return addButton(parent, "help", "images/helpButtonWBuffer.png",
                     {rightColumnX(screen), buttonRowInset});
}

} // namespace quibra
