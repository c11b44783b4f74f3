#include "DUV/quibraEngine/behaviour/dragGesture.hpp"

#include "DUV/quibraEngine/canvas.hpp"
#include "DUV/quibraEngine/elements/node.hpp"
#include "modules/ui.hpp"

#include <utility>

namespace quibra {

DragGesture::DragGesture(Canvas& canvas) : canvas_(canvas) {
    canvas.multiTouch().pinchBegan.connect(*this, [this] { stop(); });
    canvas.ui().runtime.input.touchFinished.connect(*this, [this](const TouchEvent& touch) {
        if (!drag_ || drag_->finger != touch.id)
            return;
        // A node that the drag has deleted took its own snapshot. One that was moved and brought
        // back may still have changed: a pipe has let go or taken hold on the way.
        const bool takesSnapshot = drag_->node && (drag_->isMoving || isPastThreshold(touch));
        stop();
        if (takesSnapshot)
            canvas_.events.edited.emit();
    });
}

void DragGesture::touched(Node& node, const TouchEvent& touch) {
    if (touch.phase == Phase::Began && canvas_.multiTouch().claim(touch)) {
        drag_ = Drag{touch.id, node};
        canvas_.ui().runtime.input.setFocus(node.visual());
    } else if (touch.phase == Phase::Moved && drag_ && drag_->finger == touch.id) {
        follow(touch);
    }
}

bool DragGesture::isPastThreshold(const TouchEvent& touch) const {
    return length(touch.travel()) > canvas_.ui().screen.moveThreshold;
}

void DragGesture::follow(const TouchEvent& touch) {
    if (!drag_->node || !isPastThreshold(touch))
        return;
    Node& node = *drag_->node;
    canvas_.select(node);
    if (canvas_.selected() != &node)
        return;
    if (!std::exchange(drag_->isMoving, true))
        node.startingDrag();
    node.dragBy(touch.travel() / canvas_.view().current().scale);
}

void DragGesture::stop() {
    const std::optional<Drag> drag = std::exchange(drag_, std::nullopt);
    if (drag && drag->isMoving && drag->node)
        drag->node->endingDrag();
}

} // namespace quibra
