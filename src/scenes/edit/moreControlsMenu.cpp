/*
 * Stacks the icons in one column on a backdrop sized from the tool panel, then puts the hidden
 * menu against that panel's right edge.
 */
#include "scenes/edit/moreControlsMenu.hpp"

namespace quibra {

MoreControlsMenu::MoreControlsMenu(Stage& stage, const EdgePanel& toolPanel) : Group(stage) {
    const double width = 0.6 * toolPanel.bkg.size().width;
    const double gap = 0.13 * toolPanel.bkg.size().height;
    const double margin = 0.7 * gap;

    auto& bkg = add<Image>(panelPicture);
    double y = margin;
    for (const Tool& tool : moreControls) {
        Image& picture = icons_.emplace_back(addToolIcon(*this, tool, width)).picture;
        picture.setY(y);
        y += picture.size().height / 2 + gap;
    }
    bkg.setAnchor(anchors::top);
    // The last icon's centre sets the height, so this has to follow the loop.
    bkg.setSize({width, icons_.back().picture.y() + margin});
    bkg.swallowInput(*this);

    setName("moreControlsMenu");
    place(anchors::left, toolPanel.bkg.bounds().at(anchors::right));
    setVisible(false);
}

} // namespace quibra
