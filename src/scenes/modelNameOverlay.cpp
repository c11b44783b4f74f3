/*
 * Asks for a model's name on a card that slides in, then creates, renames or duplicates the model
 * under it. willShow starts the slide and later adds the text field; submit takes the name, stores
 * it and either slides out or keeps the card for another try. Taps and timers belong to
 * untilSlideOut_, so that leaving ends them together.
 */
#include "scenes/modelNameOverlay.hpp"

#include "modules/effects.hpp"
#include "scenes/furniture.hpp"

namespace quibra {
namespace {

constexpr auto slideTime = 300ms;
constexpr double backdropAlpha = 0.7;
// From the start of the slide-in.
constexpr auto fieldDelay = 400ms;
// From the making of the text field.
constexpr auto keyboardDelay = 50ms;

// The card's top edge, as shares of the screen's height.
constexpr double shownY = 0.2;
// Past 1 the card is below the screen: at a height of 800 it travels between 1200 and 160.
constexpr double hiddenY = 1.5;

const char* failureText(StoreResult result) {
    switch (result) {
    case StoreResult::NameTaken:
        return "That name's taken. Try another.";
    case StoreResult::BadName:
        return "That name can't be used for a file. Try another.";
    case StoreResult::ReadFailed:
        return "Couldn't read the model's file.";
    // Done would land here too, so a text is to be asked for only after a failure.
    default:
        return "Couldn't save the model.";
    }
}

} // namespace

void showStoreFailure(DuvAlert& duvAlert, StoreResult result) {
    duvAlert.showMessage(failureText(result), ToastMode::Bad, 3000ms);
}

// The card reads the name from request_, because the parameter has been moved from; slide_ needs
// backdrop and card to exist.
ModelNameOverlay::ModelNameOverlay(Group& view, const Ui& ui, SceneManager& scenes,
                                   ModelManager& modelManager, NameRequest request)
    : Scene(view), ui_(ui), scenes_(scenes), modelManager_(modelManager),
      request_(std::move(request)), backdrop_(addBackdrop(view, colors::black)),
      card_(view.add<NameCard>(ui, request_.model)),
      slide_(ui.runtime, backdrop_, card_,
             {slideTime, backdropAlpha, shownY * ui.screen.sH, hiddenY * ui.screen.sH}) {
    card_.setX(ui.screen.sW / 2);
}

void ModelNameOverlay::willShow() {
    slide_.slideIn();
    // The tick works from the start, before the field is there, and then submits the name the card
    // was given.
    effects::onTap(card_.tick(), untilSlideOut_, [this] { submit(); });
    // The keyboard comes 400 + 50 = 450 ms after the slide begins. Both timers end with
    // untilSlideOut_, so no field is added to a card on its way out.
    ui_.runtime.timers.after(fieldDelay, untilSlideOut_, [this] {
        slide_.onTapBeside(untilSlideOut_, [this] { slideOut(); });
        card_.addField();
        ui_.runtime.timers.after(keyboardDelay, untilSlideOut_, [this] { card_.startEditing(); });
    });
}

void ModelNameOverlay::submit() {
    const std::string name = card_.takeName();
    // An empty name is no error: the card stays, without a message.
    if (name.empty())
        return;
    const StoreResult result = store(name);
    if (result == StoreResult::Done)
        accepted.emit();
    else
        showStoreFailure(ui_.duvAlert, result);

    // No other name would help with a model that can't be read.
    if (result == StoreResult::Done || result == StoreResult::ReadFailed)
        slideOut();
    else
        card_.keepTypedText();
}

// Any purpose other than rename or duplicate makes a new model, and request_.model is then not
// used.
StoreResult ModelNameOverlay::store(const std::string& name) {
    if (request_.purpose == NamePurpose::Rename)
        return modelManager_.renameModel(request_.model, name);
    if (request_.purpose == NamePurpose::Duplicate)
        return modelManager_.duplicateModel(request_.model, name);
    return modelManager_.makeNewModel(name);
}

void ModelNameOverlay::slideOut() {
    // This goes first, so that a second tap can't start another slide or submit again.
    untilSlideOut_.reset();
    card_.stopEditing();
    // The callback is owned by the overlay itself, as untilSlideOut_ has just been reset.
    slide_.slideOut(*this, [this] { scenes_.hideOverlay(); });
}

} // namespace quibra
