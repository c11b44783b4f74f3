// What the tools, the operators, the more-controls menu and the delete button do: they ask the edit
// session for a tool or for continuous delete, look as its mode says, and drop new elements onto
// the canvas.
#pragma once

#include "scenes/edit/editorUI.hpp"
#include "scenes/edit/toolGesture.hpp"

namespace quibra {

class Canvas;

class EditTools : public Owner {
public:
    EditTools(const Ui& ui, EditorUI& editor, Canvas& canvas);

    // The tools and the delete button answer for as long as the owner lives. The menu always does,
    // and the panels always keep what lands on them from the canvas.
    void listen(const Owner& owner);

    // Every tool looks unchosen.
    void brightenAllTools();
    void stopContinuousDelete();
    // Ends all that is under way, for a screen whose controls are about to go.
    void putAway();

private:
    void listenTo(const ToolIcon& icon, const DragStyle& style, const Owner& owner);
    void touchBegan(const ToolIcon& icon, const DragStyle& style, const TouchEvent& touch);
    void tapped(const Tool& tool);
    bool drop(const TouchEvent& touch);

    void selectTool(const Tool& tool);
    void highlightOnly(const Tool* active);
    void showMoreTools();
    void activateContinuousDelete();

    const Ui& ui_;
    EditorUI& editor_;
    Canvas& canvas_;
    ToolGesture gesture_;
    // The hold that opens the menu ends in a tap, which must not choose the control tool again.
    bool ignoreTap_ = false;
    Scope ignoreTapTimer_;
};

} // namespace quibra
