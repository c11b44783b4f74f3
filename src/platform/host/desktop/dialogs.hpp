// What the desktop host asks of the user. Nothing here blocks: each answer comes later, once.
#pragma once

#include "platform/host/host.hpp"

namespace quibra {

class Dialogs {
public:
    // Called with nothing when the user cancels.
    using PathChosen = std::function<void(std::optional<Path>)>;

    virtual ~Dialogs() = default;

    virtual void showAlert(const Alert& alert, std::function<void(int button)> pressed) = 0;
    // A file that exists is chosen only once the user has agreed to replace it.
    virtual void chooseFileToSave(const std::string& suggestedName, PathChosen chosen) = 0;
    virtual void chooseFolder(PathChosen chosen) = 0;
};

} // namespace quibra
