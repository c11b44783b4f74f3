// Stands in for the window of a desktop host: it notes the alerts, and chooses as it is told.
#pragma once

#include "platform/host/desktop/dialogs.hpp"

namespace quibra {

class RecordingDialogs : public Dialogs {
public:
    void showAlert(const Alert& alert, std::function<void(int)>) override {
        alerts.push_back(alert);
    }
    void chooseFileToSave(const std::string& suggestedName, PathChosen chosen) override {
        chosen(folder ? std::optional(*folder / typedName.value_or(suggestedName)) : std::nullopt);
    }
    void chooseFolder(PathChosen chosen) override { chosen(folder); }

    std::vector<Alert> alerts;
    // Where the user saves; without one the user cancels.
    std::optional<Path> folder;
    std::optional<std::string> typedName;
};

} // namespace quibra
