// The screen on which a model is built. The canvas belongs to the engine; this screen gives it a
// background, lays the editor's controls over it, and leads on to the library and to a run.
#pragma once

#include "modules/registrationReminder.hpp"
#include "platform/core/signal.hpp"
#include "scenes/edit/editTools.hpp"
#include "scenes/screenServices.hpp"
#include "scenes/settings/settingsOverlay.hpp"

namespace quibra {

class QuibraEngine;
enum class CanvasEvent;
enum class CanvasMode;

class EditScene : public Scene {
public:
    EditScene(Group& view, const ScreenServices& services, QuibraEngine& engine,
              RegistrationReminder& registrationReminder);

    // These two do nothing while no model is open.
    void updateModelName();
    void updateModelBkg();

    // False while a connector is being drawn and while the help tour shows.
    bool isListening() const { return isListening_; }
    bool showsHelp() const { return bool(helpTour_); }

    // The play button was tapped, and the model has passed its health check.
    Signal<> runRequested;

private:
    void willShow() override;
    void didShow() override;
    void willHide() override;
    void didHide() override;

    void followEngine();
    void answer(CanvasEvent event);
    void followMode(CanvasMode from, CanvasMode to);
    void hideEditorUI();
    void showEditorUI();
    void setListening(bool isListening);
    void attachListeners();

    void backTapped();
    void playTapped();
    void settingsTapped();
    void fitTapped();
    void undoTapped();
    void redoTapped();
    void showHelp();
    void hidingHelp();

    ScreenServices services_;
    QuibraEngine& engine_;
    RegistrationReminder& registrationReminder_;
    Rect& grayBkg_;
    Displayed<EditorUI> editor_;
    EditTools tools_;
    SettingsOverlay settingsOverlay_;
    Displayed<Group> helpTour_;
    bool isListening_ = false;
    bool UIHidden_ = false;
    Scope listeners_;
};

} // namespace quibra
