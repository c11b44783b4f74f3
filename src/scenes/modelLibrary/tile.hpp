// One tile of the library. It tells a press from a hold, and leaves a drag to the grid.
#pragma once

#include "modules/hold.hpp"
#include "modules/ui.hpp"
#include "platform/controls/scrollView.hpp"
#include "platform/core/signal.hpp"
#include "platform/display/image.hpp"

namespace quibra {

class Tile : public Group {
public:
    // Without a model it is the new-model tile.
    Tile(Stage& stage, const Ui& ui, ScrollView& grid, std::optional<std::string> model);

    const std::optional<std::string>& model() const { return model_; }

    // A model's tile shows its tick while the model is selected; the new-model tile is dimmed while
    // any is.
    void showSelection(const std::vector<std::string>& selection);

    // A finger has rested on a model's tile that is not selected, and is still down.
    Signal<> held;
    Signal<> released;

private:
    void touched(const TouchEvent& touch);
    void beginPress();
    void endPress();

    const Ui& ui_;
    ScrollView& grid_;
    std::optional<std::string> model_;
    Image* tick_ = nullptr;
    bool isPressed_ = false;
    bool wasHeld_ = false;
    Hold hold_;
};

} // namespace quibra
