// The model's settings, on a card that slides up over the edit screen. A tap beside the card closes
// it.
#pragma once

#include "platform/core/signal.hpp"
#include "platform/display/group.hpp"
#include "scenes/slidingCard.hpp"

#include <optional>

namespace quibra {

class QuibraEngine;
struct Ui;

class SettingsOverlay : public Owner {
public:
    SettingsOverlay(const Ui& ui, QuibraEngine& engine);

    // Builds the panel afresh, also in place of one that is still closing. Needs a model.
    void show();
    void hide();

    Signal<> bkgColourChanged;

private:
    const Ui& ui_;
    QuibraEngine& engine_;
    Displayed<DisplayObject> backdrop_;
    Displayed<Group> card_;
    std::optional<SlidingCard> slide_;
    Scope whileOpen_;
};

} // namespace quibra
