// The model time of a run, at the top of the play screen.
#pragma once

#include "platform/display/group.hpp"
#include "platform/display/shapes.hpp"
#include "platform/display/text.hpp"

namespace quibra {

// Hidden until it has something to show.
class TimeDisplay : public Group {
public:
    explicit TimeDisplay(Stage& stage);

    // Without a time it says that the run is initializing.
    void show(const std::optional<std::string>& time);

private:
    Rect& plate_;
    Text& text_;
};

} // namespace quibra
