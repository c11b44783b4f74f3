#include "scenes/settings/settingsOverlay.hpp"

#include "DUV/quibraEngine/quibraEngine.hpp"
#include "modules/effects.hpp"
#include "scenes/settings/settingsCard.hpp"

namespace quibra {
namespace {

constexpr auto transTime = 200ms;
constexpr double backdropAlpha = 0.9;

} // namespace

SettingsOverlay::SettingsOverlay(const Ui& ui, QuibraEngine& engine) : ui_(ui), engine_(engine) {}

void SettingsOverlay::show() {
    Runtime& runtime = ui_.runtime;
    runtime.input.dropKeyboardFocus();
    whileOpen_.reset();
    whenGone(*engine_.model(), whileOpen_, [this] { hide(); });

    backdrop_ = addBackdrop(ui_.layers.modal, colors::black);
    backdrop_->setHitTestable(true);
    effects::block(*backdrop_, runtime.input, whileOpen_);
    card_ = ui_.layers.modal.add<SettingsCard>(ui_, engine_, [this] { bkgColourChanged.emit(); });
    card_->setX(ui_.screen.screenCentre().x);
    const double offScreenY = ui_.screen.sH + card_->localBounds().height();
    slide_.emplace(runtime, *backdrop_, *card_,
                   CardSlide{transTime, backdropAlpha, ui_.screen.screenCentre().y, offScreenY});
    slide_->onTapBeside(whileOpen_, [this] { hide(); });
    slide_->slideIn();
}

void SettingsOverlay::hide() {
    ui_.runtime.input.dropKeyboardFocus();
    whileOpen_.reset();
    // On its way out the card answers nothing.
    addRect(*card_, card_->localBounds(), colors::transparent).swallowInput(*card_);
    slide_->slideOut(*card_, [this] {
        slide_.reset();
        backdrop_.remove();
        card_.remove();
    });
}

} // namespace quibra
