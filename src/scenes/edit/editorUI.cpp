/*
 * Builds the editor's controls and animates them in and out. slideIn() puts each control at its
 * outer place or at zero alpha and starts a transition to its resting look; slideOut() goes the
 * other way and leaves hiding the group to its caller. historyLooks_ keeps the alpha that undo and
 * redo should rest at, so that showHistory() and slideIn() agree on it.
 */
#include "scenes/edit/editorUI.hpp"

#include "scenes/furniture.hpp"

namespace quibra {
namespace {

constexpr auto slideTime = 300ms;
constexpr auto historyFadeTime = 200ms;
constexpr double availableAlpha = 0.7;
constexpr double unavailableAlpha = 0.25;

Image& addHistoryButton(Group& parent, const ScaleManager& screen, std::string name,
                        double across) {
    // The place across is a share of the width: 0.25 of 400 gives an x of 100.
    return addButton(parent, std::move(name), "images/undoButton.png",
                     {across * screen.sW, bottomRowY(screen)});
}

} // namespace

EditorUI::EditorUI(Stage& stage, const Ui& ui)
    : Group(stage), layout(layoutEditorUI(*this, ui.screen)),
      moreControlsMenu(add<MoreControlsMenu>(layout.toolPanel)),
      modelNameTab(add<NameTab>(ui.screen)),
      playRed(addPlayButton(*this, ui.screen, "playRed", "images/redButtonGrand.png")),
      backButton(addBackButton(*this, ui.screen)), deleteButton(add<DeleteButton>(ui)),
      helpButton(addHelpButton(*this, ui.screen)),
      fitButton(
          addButton(*this, "fit", "images/fitToScreen.png", {0.8 * ui.screen.sW, buttonRowInset})),
      undoButton(addHistoryButton(*this, ui.screen, "undo", 0.25)),
      redoButton(addHistoryButton(*this, ui.screen, "redo", 0.75)),
      ui_(ui), historyLooks_{{{undoButton, unavailableAlpha}, {redoButton, unavailableAlpha}}} {
    setName("UIGroup");
    // Redo shares the undo picture, mirrored from left to right.
    redoButton.setScale({-1, 1});
}

void EditorUI::slideIn() {
    Transitions& transitions = ui_.runtime.transitions;
    for (const EdgePanel* panel : panels()) {
        // A transition reads its first values only when it starts, in a later advance(), so it
        // sets out from the x given here.
        panel->bkg.setX(outsideX(*panel));
        transitions.to(panel->bkg, slideTime, {.x = panel->x});
        for (const ToolIcon& icon : panel->icons) {
            icon.picture.setAlpha(1);
            icon.picture.setX(outsideX(*panel));
            transitions.to(icon.picture, slideTime, {.x = panel->activeX(), .alpha = 1});
        }
    }
    layout.playButton.setY(outsideY());
    transitions.to(layout.playButton, slideTime, {.y = 0});

    for (DisplayObject* control : fadingControls()) {
        control->setAlpha(0);
        transitions.to(*control, slideTime, {.alpha = 1});
    }
    // Undo and redo rest at alphas of their own instead of 1, so they are not among
    // fadingControls().
    for (const auto& [button, targetAlpha] : historyLooks_) {
        button.setVisible(true);
        button.setAlpha(0);
        transitions.to(button, historyFadeTime, {.alpha = targetAlpha});
    }
}

void EditorUI::slideOut() {
    Transitions& transitions = ui_.runtime.transitions;
    for (const EdgePanel* panel : panels()) {
        transitions.to(panel->bkg, slideTime, {.x = outsideX(*panel)});
        for (const ToolIcon& icon : panel->icons) {
            icon.picture.setAlpha(1);
            // Dormant icons return to the active place first, so that a panel's icons all leave
            // from the same x.
            icon.picture.setX(panel->activeX());
            transitions.to(icon.picture, slideTime, {.x = outsideX(*panel), .alpha = 1});
        }
    }
    transitions.to(layout.playButton, slideTime, {.y = outsideY()});

    for (DisplayObject* control : fadingControls())
        transitions.to(*control, slideTime, {.alpha = 0});
    for (const HistoryLook& look : historyLooks_)
        transitions.to(look.button, slideTime, {.alpha = 0});
}

void EditorUI::showHistory(bool canUndo, bool canRedo) {
    // The indexes follow the order in which the constructor fills historyLooks_: undo, then redo.
    setLook(historyLooks_[0], canUndo);
    setLook(historyLooks_[1], canRedo);
}

std::array<DisplayObject*, 6> EditorUI::fadingControls() const {
    return {&backButton, &layout.settingsButton, &helpButton,
            &fitButton,  &deleteButton,          &modelNameTab};
}

double EditorUI::outsideX(const EdgePanel& panel) const {
    // On a width of 400, a panel with a positive inward waits at -80, and the other at 480.
    return (panel.inward > 0 ? -0.2 : 1.2) * ui_.screen.sW;
}

void EditorUI::setLook(HistoryLook& look, bool isAvailable) {
    const double alpha = isAvailable ? availableAlpha : unavailableAlpha;
    // With nothing changed it stops here, so that repeated calls do not cut off the fade of
    // slideIn().
    if (std::exchange(look.targetAlpha, alpha) == alpha)
        return;
    // A fade still running would write over the new alpha at its next step.
    ui_.runtime.transitions.cancel(look.button);
    look.button.setAlpha(alpha);
}

} // namespace quibra
