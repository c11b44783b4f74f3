// All that the edit screen lays over the canvas, and how it comes and goes. What the controls do is
// up to the screen and its tools.
#pragma once

#include "scenes/edit/deleteButton.hpp"
#include "scenes/edit/moreControlsMenu.hpp"
#include "scenes/edit/nameTab.hpp"

namespace quibra {

class EditorUI : public Group {
public:
    EditorUI(Stage& stage, const Ui& ui);

    std::array<const EdgePanel*, 2> panels() const {
        return {&layout.toolPanel, &layout.operatorPanel};
    }

    // The panels and the play button slide over the screen's edges, and the rest fades.
    void slideIn();
    void slideOut();
    // Undo and redo look dim while they have nowhere to go.
    void showHistory(bool canUndo, bool canRedo);

    const EditorLayout layout;
    MoreControlsMenu& moreControlsMenu;
    NameTab& modelNameTab;
    // Lies over the play button while the model fails its health check, and takes no input.
    Image& playRed;
    Image& backButton;
    DeleteButton& deleteButton;
    Image& helpButton;
    Image& fitButton;
    Image& undoButton;
    Image& redoButton;

private:
    struct HistoryLook {
        Image& button;
        double targetAlpha;
    };

    std::array<DisplayObject*, 6> fadingControls() const;
    double outsideX(const EdgePanel& panel) const;
    double outsideY() const { return -0.2 * ui_.screen.sW; }
    void setLook(HistoryLook& look, bool isAvailable);

    const Ui& ui_;
    std::array<HistoryLook, 2> historyLooks_;
};

} // namespace quibra
