/*
 * Takes the edit screen through showing and hiding, and links the engine, the editor's controls
 * and the tools. Two flags decide whether the controls answer: isListening_, set by canvas events
 * and the help tour, and UIHidden_, true while the controls make way for the property editor.
 * attachListeners() rebuilds the connections in listeners_ from both. Signals tied to the scene
 * itself are connected once, in the constructor, and those tied to whileShown() at each show.
 */
#include "scenes/edit/editScene.hpp"

#include "DUV/quibraEngine/quibraEngine.hpp"
#include "modules/effects.hpp"
#include "scenes/furniture.hpp"
#include "scenes/helpScenes/editTour.hpp"
#include "scenes/sceneNames.hpp"

namespace quibra {

// tools_ keeps a reference to the editor, so editor_ must stay declared before it in the class.
EditScene::EditScene(Group& view, const ScreenServices& services, QuibraEngine& engine,
                     RegistrationReminder& registrationReminder)
    : Scene(view), services_(services), engine_(engine),
      registrationReminder_(registrationReminder), grayBkg_(addBackdrop(view, colors::paper)),
      editor_(services.ui.layers.controls.add<EditorUI>(services.ui)),
      tools_(services.ui, *editor_, engine.canvas()), settingsOverlay_(services.ui, engine) {
    editor_->setVisible(false);
    followEngine();
    settingsOverlay_.bkgColourChanged.connect(*this, [this] { updateModelBkg(); });
}

void EditScene::updateModelName() {
    if (const Model* model = engine_.model())
        editor_->modelNameTab.show(model->settings.name);
}

void EditScene::updateModelBkg() {
    if (const Model* model = engine_.model())
        grayBkg_.setFill(model->settings.bkgColour);
}

void EditScene::willShow() {
    // A true left over from before would keep attachListeners() from connecting anything.
    UIHidden_ = false;
    editor_->setVisible(true);
    editor_->playRed.setVisible(false);
    editor_->slideIn();
    engine_.editSession().putDown();
    engine_.canvas().activate();
    updateModelName();
    updateModelBkg();
}

void EditScene::didShow() {
    // Either branch settles both the help button and the listening. hidingHelp() also runs here
    // without a tour, so helpTour_ may be empty in it.
    if (services_.appData.setOnce(AppFlag::EditSceneHelpShown))
        showHelp();
    else
        hidingHelp();
    // didShow() runs at each visit. With the scene as owner, each visit would add another
    // connection and every event would be answered several times.
    engine_.canvas().canvasToScene.connect(whileShown(),
                                           [this](CanvasEvent event) { answer(event); });
    engine_.editSession().modeChanged.connect(
        whileShown(), [this](CanvasMode from, CanvasMode to) { followMode(from, to); });
    engine_.startAutoSave();
}

void EditScene::willHide() {
    engine_.stopAutoSave();
    engine_.canvas().deactivate();
    engine_.editSession().putDown();
    tools_.putAway();
    // Not hidingHelp(), which would turn the listening on again while the screen leaves.
    helpTour_.remove();
    // slideOut() does not touch this picture, so it has to be hidden by hand.
    editor_->playRed.setVisible(false);
    editor_->slideOut();
}

void EditScene::didHide() {
    editor_->setVisible(false);
}

void EditScene::followEngine() {
    engine_.modelLoaded.connect(*this, [this] {
        updateModelName();
        updateModelBkg();
    });
    engine_.healthChecked.connect(
        *this, [this](bool isHealthy) { editor_->playRed.setVisible(!isHealthy); });
    auto& history = engine_.undoManager();
    history.changed.connect(
        *this, [this, &history] { editor_->showHistory(history.canUndo(), history.canRedo()); });
}

void EditScene::answer(CanvasEvent event) {
    switch (event) {
    case CanvasEvent::HideMoreTools:
        return editor_->moreControlsMenu.setVisible(false);
    case CanvasEvent::StartListening:
        return setListening(true);
    case CanvasEvent::StopListening:
        return setListening(false);
    }
}

// The controls make way for the property editor, and every tool looks unchosen once the mode is
// put down.
void EditScene::followMode(CanvasMode from, CanvasMode to) {
    if (to == CanvasMode::AdvanceSelect) {
        hideEditorUI();
        editor_->moreControlsMenu.setVisible(false);
    } else if (from == CanvasMode::AdvanceSelect) {
        // slideIn() brightens the icons as well, so going from here to None needs no
        // brightenAllTools().
        showEditorUI();
    } else if (to == CanvasMode::None && from != CanvasMode::ContinuousDelete) {
        // Continuous delete is left out above because the tools were already brightened when it
        // began.
        tools_.brightenAllTools();
    }
}

void EditScene::hideEditorUI() {
    // A second slideOut() would put the icons back on the screen and slide them out again.
    if (std::exchange(UIHidden_, true))
        return;
    tools_.putAway();
    editor_->slideOut();
    // These two vanish without waiting for their fade; the next slideIn() makes them visible
    // again.
    editor_->undoButton.setVisible(false);
    editor_->redoButton.setVisible(false);
    attachListeners();
}

void EditScene::showEditorUI() {
    if (!std::exchange(UIHidden_, false))
        return;
    editor_->slideIn();
    attachListeners();
}

void EditScene::setListening(bool isListening) {
    if (std::exchange(isListening_, isListening) != isListening)
        attachListeners();
}

// Controls on their way out get none, or a quick tap could act behind the property editor's back.
void EditScene::attachListeners() {
    // The old connections go first, or each call would make a tap act once more.
    listeners_.reset();
    if (!isListening_ || UIHidden_)
        return;

    const std::pair<Image&, void (EditScene::*)()> buttons[]{
        {editor_->backButton, &EditScene::backTapped},
        {editor_->layout.playButton, &EditScene::playTapped},
        {editor_->layout.settingsButton, &EditScene::settingsTapped},
        {editor_->fitButton, &EditScene::fitTapped},
        {editor_->undoButton, &EditScene::undoTapped},
        {editor_->redoButton, &EditScene::redoTapped},
        {editor_->helpButton, &EditScene::showHelp},
    };
    for (const auto& [button, action] : buttons) {
        effects::click(button, services_.ui.runtime.input, listeners_);
        // The callback copies the member pointer, so it does not need the table after this
        // function returns.
        effects::onTap(button, listeners_, std::bind_front(action, this));
    }
    // The delete button is not in the table because the tools listen to it themselves.
    tools_.listen(listeners_);
}

void EditScene::backTapped() {
    engine_.canvas().clearSelected();
    // Saving has to come before deleteModel(), while there still is a model to save.
    engine_.saveCurrentModel();
    engine_.deleteModel();
    services_.scenes.gotoScene(sceneNames::modelLibrary, 250ms);
    registrationReminder_.callMeMaybe();
}

void EditScene::playTapped() {
    if (!engine_.model())
        return;
    services_.ui.runtime.physics.start();
    if (engine_.checkHealth())
        runRequested.emit();
    else
        services_.ui.duvAlert.showMessage("Can't simulate! The model needs to be fixed.",
                                          ToastMode::Bad);
}

void EditScene::settingsTapped() {
    if (engine_.model())
        settingsOverlay_.show();
}

void EditScene::fitTapped() {
    engine_.canvas().view().fitToScreen();
}

void EditScene::undoTapped() {
    // The undo then happens outside continuous delete, with the delete button back at rest.
    tools_.stopContinuousDelete();
    engine_.undo();
}

void EditScene::redoTapped() {
    tools_.stopContinuousDelete();
    engine_.redo();
}

void EditScene::showHelp() {
    const Ui& ui = services_.ui;
    setListening(false);
    editor_->helpButton.setVisible(false);
    helpTour_ = ui.layers.modal.add<HelpTour>(ui, editTour(ui.screen), [this] { hidingHelp(); });
}

void EditScene::hidingHelp() {
    helpTour_.remove();
    editor_->helpButton.setVisible(true);
    setListening(true);
}

} // namespace quibra
