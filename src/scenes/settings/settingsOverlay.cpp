#include "scenes/settings/settingsOverlay.hpp"

#include "DUV/quibraEngine/quibraEngine.hpp"
#include "modules/effects.hpp"
#include "scenes/settings/settingsCard.hpp"

namespace quibra {
namespace {

constexpr auto transTime = 200ms;

} // namespace

SettingsOverlay::SettingsOverlay(const Ui& ui, QuibraEngine& engine) : ui_(ui), engine_(engine) {}

void SettingsOverlay::show() {
    Runtime& runtime = ui_.runtime;
    runtime.input.dropKeyboardFocus();
    whileOpen_.reset();
    whenGone(*engine_.model(), whileOpen_, [this] { hide(); });

    backdrop_ = addBackdrop(ui_.layers.modal, colors::black);
    backdrop_->setAlpha(0);
    backdrop_->setHitTestable(true);
    effects::block(*backdrop_, runtime.input, whileOpen_);
    effects::onTap(*backdrop_, whileOpen_, [this] { hide(); });
    card_ = ui_.layers.modal.add<SettingsCard>(ui_, engine_, [this] { bkgColourChanged.emit(); });
    card_->setPosition({ui_.screen.screenCentre().x, offScreenY()});

    runtime.transitions.to(*backdrop_, transTime, {.alpha = 0.9});
    runtime.transitions.to(*card_, transTime, {.y = ui_.screen.screenCentre().y});
}

void SettingsOverlay::hide() {
    Runtime& runtime = ui_.runtime;
    runtime.input.dropKeyboardFocus();
    whileOpen_.reset();
    // On its way out the card answers nothing.
    addRect(*card_, card_->localBounds(), colors::transparent).swallowInput(*card_);

    runtime.transitions.to(*backdrop_, transTime, {.alpha = 0});
    runtime.transitions.to(*card_, transTime, {.y = offScreenY()});
    runtime.timers.after(transTime + 10ms, *card_, [this] {
        backdrop_.remove();
        card_.remove();
    });
}

double SettingsOverlay::offScreenY() const {
    return ui_.screen.sH + card_->localBounds().height();
}

} // namespace quibra
