/*
 * Draws the delete button, reports a hold on it and runs its red look. blinkTo() chains
 * transitions, each completion starting the next, so the blinking goes on until they are cancelled
 * or the button goes.
 */
#include "scenes/edit/deleteButton.hpp"

#include "scenes/furniture.hpp"

namespace quibra {
namespace {

constexpr auto pulseTime = 300ms;
constexpr auto blinkTime = 200ms;
constexpr double blinkScale = 1.2;

} // namespace

DeleteButton::DeleteButton(Stage& stage, const Ui& ui)
    : Group(stage), ui_(ui),
      picture_(addButton(*this, "deletePicture", "images/deleteButtonWBuffer.png", {})),
      hold_(ui.runtime.timers) {
    setName("delete");
    setPosition({(buttonSide + ui.screen.safeAreaHelper.leftInset) / 2, bottomRowY(ui.screen)});
    picture_.setTint(deleteButtonTint);
    // This hears of touches anywhere, so a finger lifted away from the button ends the hold too.
    ui.runtime.input.touchFinished.connect(*this, [this](const TouchEvent&) { hold_.end(); });
}

void DeleteButton::listenForHold(const Owner& owner, std::function<void()> held) {
    onTouch(owner, [this, held = std::move(held)](const TouchEvent& touch) {
        if (touch.phase == Phase::Began) {
            // Every finger that lands starts the hold over.
            hold_.end();
            hold_.begin(held);
        } else {
            hold_.endIfMoved(touch, ui_.screen.moveThreshold);
        }
        return true;
    });
}

void DeleteButton::startContinuousLook() {
    // Without this, a second call would set a second chain of blinks going.
    stopContinuousLook();
    picture_.setTint(colors::red);
    pulse();
    blinkTo(blinkScale);
}

void DeleteButton::stopContinuousLook() {
    // A cancelled transition never completes, which breaks the chain. It leaves the scale midway,
    // hence the reset below.
    ui_.runtime.transitions.cancel(picture_);
    picture_.setTint(deleteButtonTint);
    picture_.setScale(1);
}

void DeleteButton::pulse() {
    // The wave is the button's sibling, so the button must already have a parent.
    auto& wave = parent()->add<Circle>(0.1 * ui_.screen.sW, colors::red);
    wave.setPosition(position());
    wave.setAlpha(0.3);
    ui_.runtime.transitions.to(wave, pulseTime, {.scale = 5, .alpha = 0}).then(wave, [&wave] {
        wave.removeSelf();
    });
}

void DeleteButton::blinkTo(double scale) {
    ui_.runtime.transitions.to(picture_, blinkTime, {.scale = scale}).then(*this, [this, scale] {
        blinkTo(scale == 1 ? blinkScale : 1);
    });
}

} // namespace quibra
