/*
 * Turns touches on the tool icons and the delete button into calls on the edit session and the
 * canvas. A touch that lands on an icon selects its tool and begins a gesture, which may end in
 * drop(), or in showMoreTools() if the finger holds still on a slider. The looks are transitions:
 * each new one takes x and alpha over from the one before, so the last call decides how an icon
 * looks.
 */
#include "scenes/edit/editTools.hpp"

#include "DUV/quibraEngine/canvas.hpp"
#include "modules/effects.hpp"

namespace quibra {
namespace {

constexpr auto lookChangeTime = 150ms;
constexpr auto ignoreTapTime = 3000ms;
constexpr double dormantAlpha = 0.3;

bool hasMoreTools(const Tool& tool) {
    return tool.kind == Kind::Slider;
}

} // namespace

EditTools::EditTools(const Ui& ui, EditorUI& editor, Canvas& canvas)
    : ui_(ui), editor_(editor), canvas_(canvas),
      gesture_(ui, editor, [this](const TouchEvent& touch) { return drop(touch); }) {
    for (const EdgePanel* panel : editor.panels())
        panel->bkg.swallowInput(*this);
    for (const ToolIcon& icon : editor.moreControlsMenu.icons())
        listenTo(icon, moreControlsDrag, *this);
    // However continuous delete ends, the button comes to rest with it.
    canvas.session().modeChanged.connect(*this, [this](CanvasMode from, CanvasMode to) {
        if (from == CanvasMode::ContinuousDelete && to != CanvasMode::ContinuousDelete)
            editor_.deleteButton.stopContinuousLook();
    });
}

void EditTools::listen(const Owner& owner) {
    for (const ToolIcon& icon : editor_.layout.toolPanel.icons)
        listenTo(icon, creationToolDrag, owner);
    for (const ToolIcon& icon : editor_.layout.operatorPanel.icons)
        listenTo(icon, operatorDrag, owner);

    DeleteButton& button = editor_.deleteButton;
    effects::click(button, ui_.runtime.input, owner);
    effects::onTap(button, owner, [this] { canvas_.deleteSelected(); });
    button.listenForHold(owner, [this] { activateContinuousDelete(); });
}

void EditTools::brightenAllTools() {
    for (const EdgePanel* panel : editor_.panels()) {
        for (const ToolIcon& icon : panel->icons) {
            // Alpha is set at once and yet is a target too, so that this transition takes it over
            // from an older one. With x alone, a fade to 0.3 would go on dimming the icon.
            icon.picture.setAlpha(1);
            ui_.runtime.transitions.to(icon.picture, lookChangeTime,
                                       {.x = panel->activeX(), .alpha = 1});
        }
    }
}

void EditTools::stopContinuousDelete() {
    canvas_.session().stopContinuousDelete();
}

void EditTools::putAway() {
    gesture_.cutShort();
    stopContinuousDelete();
    editor_.moreControlsMenu.setVisible(false);
}

// The callbacks keep references to the icon and the style, so both must live as long as the
// connections; a temporary would dangle.
void EditTools::listenTo(const ToolIcon& icon, const DragStyle& style, const Owner& owner) {
    effects::onTap(icon.picture, owner, [this, &icon] { tapped(icon.tool); });
    icon.picture.onTouch(owner, [this, &icon, &style](const TouchEvent& touch) {
        // While a gesture is under way, a second finger landing on an icon starts nothing.
        if (touch.phase == Phase::Began && !gesture_.isUnderWay())
            touchBegan(icon, style, touch);
        else if (touch.phase == Phase::Moved)
            gesture_.move(touch);
        return true;
    });
}

void EditTools::touchBegan(const ToolIcon& icon, const DragStyle& style, const TouchEvent& touch) {
    // This must come before begin(), since selectTool() cuts short whatever gesture is under way.
    selectTool(icon.tool);
    if (icon.picture.parent() != &editor_.moreControlsMenu)
        editor_.moreControlsMenu.setVisible(false);
    gesture_.begin(icon, style, touch);
    if (hasMoreTools(icon.tool))
        gesture_.afterHold([this] { showMoreTools(); });
}

void EditTools::tapped(const Tool& tool) {
    // The kind is tested first, so that a tap on another tool does not use up the flag.
    if (hasMoreTools(tool) && std::exchange(ignoreTap_, false))
        return;
    selectTool(tool);
}

// The canvas refuses drops near the screen's sides, but an inset can move a panel in beyond that.
bool EditTools::drop(const TouchEvent& touch) {
    const bool isOnPanel = std::ranges::any_of(editor_.panels(), [&](const EdgePanel* panel) {
        return panel->bkg.contentBounds().contains(touch.position);
    });
    const bool isTap = length(touch.travel()) <= tapSlop;
    // The canvas is asked last, because asking creates the element; a tap or a drop on a panel
    // never gets that far.
    return !isOnPanel && !isTap && canvas_.createElementWithXY(touch.position);
}

void EditTools::selectTool(const Tool& tool) {
    gesture_.cutShort();
    canvas_.session().chooseTool(tool.kind);
    canvas_.clearSelected();
    highlightOnly(&tool);
}

void EditTools::highlightOnly(const Tool* active) {
    for (const EdgePanel* panel : editor_.panels()) {
        for (const auto& [tool, picture] : panel->icons) {
            // Tools are compared by address. A copy, a tool that is in neither panel, or null
            // leaves all the icons dormant.
            const Pose look = &tool == active ? Pose{.x = panel->activeX(), .alpha = 1}
                                              : Pose{.x = panel->dormantX(), .alpha = dormantAlpha};
            ui_.runtime.transitions.to(picture, lookChangeTime, look);
        }
    }
}

void EditTools::showMoreTools() {
    editor_.moreControlsMenu.setVisible(true);
    gesture_.cutShort();
    highlightOnly(nullptr);
    ignoreTap_ = true;
    // Ends the timer of an earlier hold. After holds at 0 s and 2 s, the first timer would
    // otherwise clear the flag at 3 s instead of 5 s.
    ignoreTapTimer_.reset();
    ui_.runtime.timers.after(ignoreTapTime, ignoreTapTimer_, [this] { ignoreTap_ = false; });
}

void EditTools::activateContinuousDelete() {
    brightenAllTools();
    canvas_.session().startContinuousDelete();
    canvas_.clearSelected();
    // Comes after the mode has changed, so that a stopContinuousLook() set off by that change
    // cannot end the new look.
    editor_.deleteButton.startContinuousLook();
}

} // namespace quibra
