// The app's window on a desktop: its frame loop, its system events and its dialogs.
#pragma once

#include "platform/core/geometry.hpp"
#include "platform/core/signal.hpp"
#include "platform/host/desktop/dialogs.hpp"

#include <memory>

namespace quibra {

class Runtime;

// The size of a tablet that suits the user's screen.
Size defaultContentSize();

class Window : public Dialogs {
public:
    // The icon is a picture of the assets.
    Window(std::string_view title, const std::string& icon);
    ~Window() override;

    // Shows the stage and runs frames until the window is closed or a stop signal arrives. Then it
    // raises the exit event and returns.
    void run(Runtime& runtime);
    // Shows the window again if it was minimised, in front of the others.
    void comeToFront();

    // Alerts show one after the other, and only while the window runs.
    void showAlert(const Alert& alert, std::function<void(int)> pressed) override;
    void chooseFileToSave(const std::string& suggestedName, PathChosen chosen) override;
    void chooseFolder(PathChosen chosen) override;

    Signal<const Path&> fileDropped;

private:
    class Native;
    std::unique_ptr<Native> native_;
};

} // namespace quibra
