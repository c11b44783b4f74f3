/*
 * Turns a file's JSON into a live model and a live model back into a document. Loading, undo and
 * redo all go through one rebuild, which discards the old model and builds a new one from a
 * document. Edits signalled by the canvas become undo snapshots, and saves come from a timer, from
 * suspend or exit, or from a direct call. Two flags outlive single calls: one for a backup still
 * owed, one for a failed health check.
 */
#include "DUV/quibraEngine/quibraEngine.hpp"

#include "DUV/quibraEngine/elements/connector/connector.hpp"
#include "DUV/quibraEngine/elements/modelElements.hpp"
#include "DUV/quibraEngine/elements/node.hpp"
#include "modules/modelManager.hpp"
#include "modules/ui.hpp"

#include <nlohmann/json.hpp>

namespace quibra {
namespace {

constexpr auto autoSavePeriod = 10s;

} // namespace

QuibraEngine::QuibraEngine(const Ui& ui, ModelManager& modelManager)
    : ui_(ui), modelManager_(modelManager),
      fileCompatibilityModule_(ui.runtime.host, std::string(currentFileVersion)),
      canvas_(ui, editSession_) {
    canvas_.events.edited.connect(*this, [this] { captureUndoState(); });
    canvas_.events.errorCleared.connect(*this, [this] { recheckPoorHealth(); });
    ui.runtime.systemEvent.connect(*this, [this](const SystemEvent& event) {
        const bool isExit = std::holds_alternative<ApplicationExit>(event);
        if (model_ && (isExit || std::holds_alternative<ApplicationSuspend>(event))) {
            // An edit under way is applied first.
            ui_.runtime.input.dropKeyboardFocus();
            saveCurrentModel();
        }
    });
}

QuibraEngine::~QuibraEngine() {
    // The model is buried first, so that emptying the graveyard takes it too.
    discardModel();
    // The elements' walls must not outlive the liquid that they were made for.
    ui_.runtime.graveyard.empty();
}

// The order matters: the health flag is cleared before the rebuild, which would otherwise schedule
// a check because of the previous model. The view is fitted and the old history purged before the
// first snapshot, so that undo starts from this model as it is shown.
void QuibraEngine::loadModel(Json document) {
    const bool isKnownVersion = fileCompatibilityModule_.convert(document);
    const CheckedDocument checked = readDocument(document, ui_.runtime.random);
    poorModelHealth_ = false;
    rebuild(checked.document);
    canvas_.view().fitToScreen(true);
    undoManager_.purgeHistory();
    captureUndoState();

    // What this version can't read would be lost at the first save.
    originalIsUnkept_ = checked.somethingWasRepaired || !isKnownVersion;
    // This needs the rebuilt model, whose name the backup goes by. If it fails, the flag stays set
    // and the next save tries again.
    keepOriginal();
    if (checked.somethingWasRepaired && isKnownVersion)
        fileCompatibilityModule_.showCorruptFormatAlert();
}

void QuibraEngine::rebuild(const ModelDocument& document) {
    discardModel();
    model_ = std::make_unique<Model>(document.settings, ui_.runtime.graveyard);
    canvas_.setModel(*model_);
    // The particle system is replaced before the elements are built, since their walls belong to
    // the liquid they were made for.
    fluidInfra().makeParticleSystem(document.settings.particleSize);
    buildElements(canvas_.servicesFor(*model_), document.elements);
    recheckPoorHealth();
    modelLoaded.emit();
}

void QuibraEngine::discardModel() {
    // A pending health check is dropped first, so that it can't run on a model that has ended.
    healthTimer_.reset();
    if (model_) {
        model_->end();
        ui_.runtime.graveyard.bury(std::move(model_));
    }
}

void QuibraEngine::deleteModel() {
    discardModel();
    // A run that was left a moment ago has not swept its liquid away yet, and now never will.
    fluidInfra().makeParticleSystem();
    canvas_.view().set({});
    canvas_.view().forgetPosZoomValues();
}

ModelDocument QuibraEngine::getModelData() const {
    const View view = canvas_.view().current();
    ModelDocument document{.settings = model_->settings,
                           .lastSaved = static_cast<double>(ui_.runtime.clock.calendarTime()),
                           .visualPosition = view.position,
                           .visualScale = view.scale};
    for (const auto& element : model_->elements()) {
        if (element->isFinished())
            document.elements.push_back(element->getElementData());
    }
    return document;
}

// True when no backup is owed or one has just been made.
bool QuibraEngine::keepOriginal() {
    if (originalIsUnkept_ && modelManager_.keepBackup(model_->settings.name))
        originalIsUnkept_ = false;
    return !originalIsUnkept_;
}

bool QuibraEngine::saveCurrentModel() {
    // With no model this counts as success. An owed backup that fails stops the save, so the file
    // that still holds the unread parts is not overwritten.
    if (!model_ || (keepOriginal() && modelManager_.saveModel(writeDocument(getModelData()))))
        return true;
    ui_.duvAlert.showMessage("Couldn't save the model.", ToastMode::Bad);
    return false;
}

void QuibraEngine::startAutoSave() {
    stopAutoSave();
    ui_.runtime.timers.every(autoSavePeriod, saveTimer_, [this] { saveCurrentModel(); });
}

void QuibraEngine::stopAutoSave() {
    saveTimer_.reset();
}

void QuibraEngine::captureUndoState() {
    // Nothing is recorded in play mode.
    if (model_ && editSession_.mode() != CanvasMode::Play)
        undoManager_.addState(getModelData());
}

void QuibraEngine::undo() {
    if (model_ && undoManager_.canUndo())
        rebuild(*undoManager_.getUndoState());
}

void QuibraEngine::redo() {
    if (model_ && undoManager_.canRedo())
        rebuild(*undoManager_.getRedoState());
}

bool QuibraEngine::checkHealth() {
    if (!model_)
        return true;
    poorModelHealth_ = false;
    for (Node* node : model_->all<Node>()) {
        node->purgeErrorLog();
        // Unlike a short-circuiting or, this runs the check on every node even after one has
        // failed, so each can mark its own errors.
        poorModelHealth_ |= !node->checkHealth();
    }
    healthChecked.emit(!poorModelHealth_);
    return !poorModelHealth_;
}

// Resetting the timer restarts the delay, so several edits within 20 ms lead to one check. A model
// that passed its last check is not checked again here.
void QuibraEngine::recheckPoorHealth() {
    healthTimer_.reset();
    // The edit that may have mended it, such as a deletion, is over by then.
    constexpr auto recheckDelay = 20ms;
    if (poorModelHealth_)
        ui_.runtime.timers.after(recheckDelay, healthTimer_, [this] { checkHealth(); });
}

void QuibraEngine::refreshConnectorPolarity() {
    if (!model_)
        return;
    for (Connector* connector : model_->all<Connector>())
        connector->updatePolarity();
}

} // namespace quibra
