/*
 * Draws a tile and follows one finger on it from press to release. beginPress takes the input
 * focus and starts the hold timer, and endPress undoes both; touched decides between a release, a
 * hold and a drag, which it passes to the scroll view. isPressed_ and wasHeld_ carry the state
 * between touches.
 */
#include "scenes/modelLibrary/tile.hpp"

#include "scenes/furniture.hpp"
#include "scenes/modelLibrary/looks.hpp"

namespace quibra {
namespace {

constexpr double pressedScale = 0.95;

} // namespace

Tile::Tile(Stage& stage, const Ui& ui, ScrollView& grid, std::optional<std::string> model)
    : Group(stage), ui_(ui), grid_(grid), model_(std::move(model)), hold_(ui.runtime.timers) {
    setName(model_.value_or("new model"));
    if (model_) {
        // The label gets at most half the tile's height, 90.
        addTileFace(*this, *model_, 18).shortenToHeight(tileSize.height / 2);
        tick_ = &addTileTick(*this, 0.2 * tileSize.width, 0.45 * tileSize.width);
    } else {
        addNewModelFace(*this);
    }
    onTouch(*this, [this](const TouchEvent& touch) {
        touched(touch);
        return true;
    });
}

void Tile::showSelection(const std::vector<std::string>& selection) {
    if (model_)
        tick_->setVisible(std::ranges::count(selection, *model_) > 0);
    else
        setAlpha(selection.empty() ? 1 : 0.5);
}

void Tile::touched(const TouchEvent& touch) {
    if (touch.phase == Phase::Began) {
        // A finger that catches the moving grid means to stop it, not to open what it lands on.
        if (grid_.isGliding())
            grid_.takeFocus(touch);
        else
            beginPress();
        return;
    }
    // The press may have been handed to the grid, or never begun here.
    if (!isPressed_)
        return;
    // The limit is 5% of the screen's width before scaling: 50 at a width of 1000 and a factor of
    // 1.
    const double dragDistance = 0.05 * ui_.screen.sW * ui_.screen.duvARReverse3200ScaleF;
    if (touch.isOver()) {
        // The press is tidied up before listeners run, as they may change the grid. endPress
        // leaves wasHeld_ alone for the test that follows.
        endPress();
        // A cancelled touch starts nothing new, but still completes its hold.
        if (touch.phase == Phase::Ended || wasHeld_)
            released.emit();
    } else if (hold_.endIfMoved(touch, dragDistance)) {
        endPress();
        grid_.takeFocus(touch);
    }
}

void Tile::beginPress() {
    isPressed_ = true;
    wasHeld_ = false;
    ui_.runtime.input.setFocus(*this);
    setScale(pressedScale);
    // The new-model tile has no tick and a selected tile shows one; neither starts a hold, so held
    // can only add to a selection.
    if (tick_ && !tick_->isVisible()) {
        hold_.begin([this] {
            wasHeld_ = true;
            held.emit();
        });
    }
}

void Tile::endPress() {
    isPressed_ = false;
    hold_.end();
    ui_.runtime.input.releaseFocus();
    setScale(1);
}

} // namespace quibra
