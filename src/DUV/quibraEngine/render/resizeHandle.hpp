// The small square by which an element is resized or a connector reshaped. It lies in its element's
// visual and follows one finger; when that is lifted, an undo snapshot is taken.
#pragma once

#include "DUV/quibraEngine/elements/elementContext.hpp"
#include "platform/core/signal.hpp"
#include "platform/display/group.hpp"

namespace quibra {

class Rect;

class ResizeHandle : public Group {
public:
    ResizeHandle(Stage& stage, const HandleContext& context);

    // It still catches touches.
    void hideSquare();

    // The handle does not move sideways.
    bool xLock = false;

    // Began, Moved and then Ended, also when the touch is cancelled; a pinch that takes over stops
    // it without an end. The handle is already at its new position.
    Signal<Phase> dragged;

private:
    bool touched(const TouchEvent& touch);
    void follow(const TouchEvent& touch);

    HandleContext context_;
    Rect* square_;
    std::optional<int> finger_;
    Point start_;
};

} // namespace quibra
