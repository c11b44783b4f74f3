// Where the edit screen's panels, tools and main buttons lie. The help pages draw their copies with
// the same routine, so that each lies exactly over the real control.
#pragma once

#include "modules/scaleManager.hpp"
#include "platform/display/group.hpp"
#include "platform/display/image.hpp"
#include "scenes/edit/toolTable.hpp"

namespace quibra {

constexpr auto panelPicture = "images/roundedRect.png";

struct ToolIcon {
    const Tool& tool;
    Image& picture;
};

// A panel that stands partly off a side of the screen, with its column of tools.
struct EdgePanel {
    Image& bkg;
    double x;      // of the background's anchor, while it is in
    double inward; // 1 at the left edge, -1 at the right
    std::vector<ToolIcon> icons;

    // So many of the panel's widths from its anchor towards the middle of the screen.
    double xAt(double widths) const { return x + inward * widths * bkg.size().width; }
    double activeX() const { return xAt(0.3); }
    double dormantX() const { return xAt(0.2); }
};

struct EditorLayout {
    EdgePanel operatorPanel;
    EdgePanel toolPanel;
    Image& playButton;
    Image& settingsButton;
};

// Adds the controls to a group, each named, with every tool at its active place.
EditorLayout layoutEditorUI(Group& parent, const ScaleManager& screen);

// A tool's picture, sized for a panel or menu of this width.
ToolIcon addToolIcon(Group& parent, const Tool& tool, double panelWidth);
// A picture at the play button's place: its lower half hangs from the top edge.
Image& addPlayButton(Group& parent, const ScaleManager& screen, std::string name,
                     std::string picture);

} // namespace quibra
