// The menu of further controls that opens beside the control tool. It starts hidden.
#pragma once

#include "scenes/editorLayout.hpp"

namespace quibra {

class MoreControlsMenu : public Group {
public:
    MoreControlsMenu(Stage& stage, const EdgePanel& toolPanel);

    const std::vector<ToolIcon>& icons() const { return icons_; }

private:
    std::vector<ToolIcon> icons_;
};

} // namespace quibra
