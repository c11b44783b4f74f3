// The ten background colours of the settings, side by side. One of them is marked.
#pragma once

#include "platform/core/signal.hpp"
#include "platform/display/group.hpp"
#include "platform/display/shapes.hpp"

namespace quibra {

// Every touch on it picks the swatch under the finger, and passes on. The swatches are named
// "swatch 1" to "swatch 10".
class SwatchLine : public Group {
public:
    SwatchLine(Stage& stage, double width);

    // Picks the swatch of that colour, or the last one if there is none.
    void highlightThisColour(Color colour);

    Signal<Color> picked;

private:
    void highlight(const Rect& chosen);

    std::vector<Rect*> colourSquares_;
};

} // namespace quibra
