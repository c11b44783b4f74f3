// The play screen's row of buttons and its time display, and how they make room for the graphs.
#pragma once

#include "platform/display/image.hpp"
#include "scenes/play/timeDisplay.hpp"

namespace quibra {

struct Ui;

class PlayControls : public Group {
public:
    PlayControls(Stage& stage, const Ui& ui);

    // Slides everything to where it stands while the graph panel is open, or else home.
    void arrange(bool besidePanel);

    Image& back;
    Image& graph;
    Image& play;
    Image& pause;
    Image& reset;
    Image& fit;
    Image& chevron;
    TimeDisplay& timerGroup;

private:
    const Ui& ui_;
};

} // namespace quibra
