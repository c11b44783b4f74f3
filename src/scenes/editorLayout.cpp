/*
 * Places the edit screen's two tool panels and two main buttons in a group. addPanel() fits a
 * background to the screen's height, shifts it outward by its anchor and spreads the tool icons
 * down it in equal steps. Each panel is returned with its icons, so that callers can work out
 * further positions from it.
 */
#include "scenes/editorLayout.hpp"

#include "scenes/furniture.hpp"

#include <span>

namespace quibra {
namespace {

constexpr double toolPanelLeftInsetFactor = 0.7;
constexpr double hiddenShare = 0.35; // of a panel's width lies beyond its anchor
constexpr double toolPitch = 0.18;   // of the panel's height

EdgePanel addPanel(Group& parent, const ScaleManager& screen, std::string name, double x,
                   double inward, std::span<const Tool> tools) {
    auto& bkg = parent.add<Image>(panelPicture);
    bkg.setName(std::move(name));
    bkg.fitHeight(std::min(0.8 * screen.sH, 440.0));
    // The right panel mirrors the left one: its anchor is at 0.65 instead of 0.35, so the same
    // share lies outward of x.
    bkg.setAnchor({inward > 0 ? hiddenShare : 1 - hiddenShare, 0.5});
    bkg.setPosition({x, screen.sH / 2});

    EdgePanel panel{bkg, x, inward};
    // Centres the column on the panel: five tools take the rows -2 to 2, four would take -1.5 to
    // 1.5.
    double row = (1.0 - tools.size()) / 2;
    for (const Tool& tool : tools) {
        const ToolIcon icon = addToolIcon(parent, tool, bkg.size().width);
        icon.picture.setPosition(
            {panel.activeX(), bkg.y() + row++ * toolPitch * bkg.size().height});
        panel.icons.push_back(icon);
    }
    return panel;
}

} // namespace

EditorLayout layoutEditorUI(Group& parent, const ScaleManager& screen) {
    const Insets& insets = screen.safeAreaHelper;
    return {addPanel(parent, screen, "operatorPanel", screen.sW, -1, mathOperators),
            addPanel(parent, screen, "toolPanel", toolPanelLeftInsetFactor * insets.leftInset, 1,
                     creationTools),
            addPlayButton(parent, screen, "play", "images/playButton_grand.png"),
            addButton(parent, "settings", "images/settingsButtonWBuffer.png",
                      {rightColumnX(screen), bottomRowY(screen)})};
}

ToolIcon addToolIcon(Group& parent, const Tool& tool, double panelWidth) {
    auto& picture = parent.add<Image>(tool.picture);
    picture.setName(tool.key);
    if (tool.width > 0)
        picture.fitWidth(tool.width * panelWidth);
    else
        picture.fitHeight(tool.height * panelWidth);
    picture.setAnchor({tool.anchorX, 0.5});
    return {tool, picture};
}

Image& addPlayButton(Group& parent, const ScaleManager& screen, std::string name,
                     std::string picture) {
    auto& button = parent.add<Image>(std::move(picture));
    button.setName(std::move(name));
    button.fitWidth(52);
    button.setPosition(screen.at(0.5, 0));
    return button;
}

} // namespace quibra
