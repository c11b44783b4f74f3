// The edit screen's tools, each list from top to bottom.
#pragma once

#include "DUV/quibraEngine/kind.hpp"

namespace quibra {

// The picture is given a width or else a height, as a share of the width of what it lies on.
struct Tool {
    Kind kind;
    const char* key;
    const char* picture;
    const char* label = nullptr; // in the help tour
    double width = 0;
    double height = 0;
    double anchorX = 0.5;
};

inline constexpr std::array creationTools{
    Tool{Kind::Container, "containerTool", "images/containerIcon.png", "Container", 0.6},
    Tool{Kind::Pipe, "pipeTool", "images/pipeIcon.png", "Pipe", 0, 0.25, 0.7},
    Tool{Kind::Slider, "controlTool", "images/sliderIcon.png", "Controls", 0, 0.26, 0.8},
    Tool{Kind::Auxiliary, "auxTool", "images/auxIcon.png", "Auxiliary", 0.5},
    Tool{Kind::Connector, "arrowTool", "images/arrowIcon.png", "Connector", 0.55},
};

inline constexpr std::array mathOperators{
    Tool{Kind::Addition, "addition", "images/addition.png", "Addition", 0.4},
    Tool{Kind::Subtraction, "subtraction", "images/subtraction.png", "Subtraction", 0.4},
    Tool{Kind::Multiplication, "multiplication", "images/multiplication.png", "Multiplication",
         0.4},
    Tool{Kind::Division, "division", "images/division.png", "Division", 0.4},
    Tool{Kind::GraphicalFn, "graphicalFn", "images/graphicalFn.png", "Graphical Function", 0.4},
};

inline constexpr std::array moreControls{
    Tool{Kind::Switch, "switch", "images/switch.png", nullptr, 0.7},
    Tool{Kind::Step, "step", "images/step.png", nullptr, 0.7},
    Tool{Kind::Pulse, "pulse", "images/pushButtonIcon.png", nullptr, 0.7},
};

// How the tools of one list are dragged onto the canvas. Distances are in widths of the tool.
struct DragStyle {
    double imageScale; // in units of duvAR3200ScaleFactor
    double imageFrom = 0;
    double createsFrom = 0;
    bool fliesBack = true; // when the canvas refuses the drop
};

constexpr DragStyle creationToolDrag{.imageScale = 3.5, .imageFrom = 0.4};
constexpr DragStyle operatorDrag{.imageScale = 2.3, .fliesBack = false};
constexpr DragStyle moreControlsDrag{.imageScale = 2.2, .createsFrom = 1};

} // namespace quibra
