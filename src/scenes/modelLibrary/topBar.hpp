// The library's title and buttons. Which of them show depends on how many models are selected.
#pragma once

#include "modules/ui.hpp"

namespace quibra {

class TopBar {
public:
    TopBar(Group& parent, const Ui& ui);

    void showHideSelectedUI(std::size_t selectedCount);

    DisplayObject& title;
    DisplayObject& help;
    DisplayObject& exportButton;
    DisplayObject& cancel;
    DisplayObject& rename;
    DisplayObject& duplicate;
    DisplayObject& deleteButton;
};

} // namespace quibra
