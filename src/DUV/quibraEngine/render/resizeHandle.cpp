#include "DUV/quibraEngine/render/resizeHandle.hpp"

#include "DUV/quibraEngine/canvas.hpp"
#include "modules/ui.hpp"
#include "platform/display/shapes.hpp"

namespace quibra {

ResizeHandle::ResizeHandle(Stage& stage, Canvas& canvas) : Group(stage), canvas_(canvas) {
    setName("handle");
    const Size square = canvas.coordinates().getScreenDim(Size{0.012, 0.012});
    add<Rect>(square * 4, colors::transparent);
    square_ = &add<Rect>(square);
    square_->setStroke({canvas.coordinates().getScreenDim(0.004), colors::black,
                        "DUV/quibraEngine/whitePixel.png"});

    onTouch(*this, [this](const TouchEvent& touch) { return touched(touch); });
    // A second finger hands both to the pinch. The drag stops where it is, but does not end: the
    // element neither checks its shape nor finishes its resize.
    canvas.multiTouch().pinchBegan.connect(*this, [this] { finger_.reset(); });
}

void ResizeHandle::hideSquare() {
    square_->setVisible(false);
}

bool ResizeHandle::touched(const TouchEvent& touch) {
    if (touch.phase == Phase::Began) {
        if (canvas_.multiTouch().claim(touch)) {
            finger_ = touch.id;
            start_ = position();
            canvas_.ui().runtime.input.setFocus(*this);
            dragged.emit(Phase::Began);
        }
        return true;
    }
    // A finger that only passes over, such as one drawing a connector, goes on to the element.
    if (finger_ != touch.id)
        return false;

    follow(touch);
    if (touch.isOver()) {
        finger_.reset();
        dragged.emit(Phase::Ended);
        canvas_.edited.emit();
    } else {
        dragged.emit(Phase::Moved);
    }
    return true;
}

void ResizeHandle::follow(const TouchEvent& touch) {
    const Point reached = start_ + touch.travel() / canvas_.view().current().scale;
    setPosition({xLock ? x() : reached.x, reached.y});
}

} // namespace quibra
