// One finger's way from a tool to the canvas: the tool's picture follows it, and lifting it drops
// the tool.
#pragma once

#include "modules/hold.hpp"
#include "modules/ui.hpp"
#include "scenes/editorLayout.hpp"

namespace quibra {

class ToolGesture {
public:
    // Is told where the finger was lifted, and tells whether that made an element.
    using Drop = std::function<bool(const TouchEvent&)>;

    // Drag images are put into the given group.
    ToolGesture(const Ui& ui, Group& dragLayer, Drop drop);

    bool isUnderWay() const { return icon_ != nullptr; }
    void begin(const ToolIcon& icon, const DragStyle& style, const TouchEvent& touch);
    // Calls back if the finger stays on the tool for the hold time.
    void afterHold(std::function<void()> held);
    void move(const TouchEvent& touch);
    // The rest of the touch neither drags nor drops.
    void cutShort();

private:
    bool hasTravelled(const TouchEvent& touch, double toolWidths) const;
    double toolWidth() const;
    void finish(const TouchEvent& touch);
    void flyBack();

    const Ui& ui_;
    Group& dragLayer_;
    Drop drop_;

    const ToolIcon* icon_ = nullptr;
    DragStyle style_{};
    int finger_ = 0;
    bool isCutShort_ = false;
    Handle<Image> dragImage_;
    Scope touch_;
    Hold hold_;
};

} // namespace quibra
