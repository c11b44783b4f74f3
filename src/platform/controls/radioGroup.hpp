// Radio buttons of which at most one is on.
#pragma once

#include "platform/core/signal.hpp"
#include "platform/display/group.hpp"

#include <optional>

namespace quibra {

class RadioGroup : public Group {
public:
    explicit RadioGroup(Stage& stage);

    // Adds a button, so many points across, at a point of the group. Its id is its number, from 0.
    // However small it is drawn, it takes the taps of a whole fingertip.
    DisplayObject& addButton(Point centre, double side);

    std::optional<std::size_t> selected() const { return selected_; }
    // Calls nothing back.
    void select(std::optional<std::size_t> id);

    // Raised after a tap has turned a button on, also when it already was.
    Signal<std::size_t> pressed;

private:
    class Button;

    void pressNearest(Point screen);

    std::vector<Button*> buttons_;
    std::optional<std::size_t> selected_;
};

} // namespace quibra
