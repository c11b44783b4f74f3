#include "DUV/quibraEngine/render/resizeHandle.hpp"

#include "DUV/quibraEngine/behaviour/multiTouch.hpp"
#include "DUV/quibraEngine/canvasView.hpp"
#include "DUV/quibraEngine/editEvents.hpp"
#include "DUV/quibraEngine/utils.hpp"
#include "platform/display/shapes.hpp"
#include "platform/input/input.hpp"

namespace quibra {

ResizeHandle::ResizeHandle(Stage& stage, const HandleContext& context)
    : Group(stage), context_(context) {
    setName("handle");
    const Size square = context.coordinates.getScreenDim(Size{0.012, 0.012});
    add<Rect>(square * 4, colors::transparent);
    square_ = &add<Rect>(square);
    square_->setStroke({context.coordinates.getScreenDim(0.004), colors::black,
                        "DUV/quibraEngine/whitePixel.png"});

    onTouch(*this, [this](const TouchEvent& touch) { return touched(touch); });
    // A second finger hands both to the pinch. The drag stops where it is, but does not end: the
    // element neither checks its shape nor finishes its resize.
    context.multiTouch.pinchBegan.connect(*this, [this] { finger_.reset(); });
}

void ResizeHandle::hideSquare() {
    square_->setVisible(false);
}

bool ResizeHandle::touched(const TouchEvent& touch) {
    if (touch.phase == Phase::Began) {
        if (context_.multiTouch.claim(touch)) {
            finger_ = touch.id;
            start_ = position();
            context_.input.setFocus(*this);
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
        context_.events.edited.emit();
    } else {
        dragged.emit(Phase::Moved);
    }
    return true;
}

void ResizeHandle::follow(const TouchEvent& touch) {
    const Point reached = start_ + touch.travel() / context_.view.current().scale;
    setPosition({xLock ? x() : reached.x, reached.y});
}

} // namespace quibra
