/*
 * Follows one finger from begin() through move() to its lift, with the pressed icon as the sign
 * that a gesture is under way. begin() takes the focus and listens for the end of the touch,
 * move() makes the drag image and finish() asks the drop callback before it resets the state.
 * cutShort() stops the dragging early, but the gesture stays under way until the finger lifts.
 */
#include "scenes/edit/toolGesture.hpp"

namespace quibra {
namespace {

constexpr auto flyBackTime = 100ms;

} // namespace

ToolGesture::ToolGesture(const Ui& ui, Group& dragLayer, Drop drop)
    : ui_(ui), dragLayer_(dragLayer), drop_(std::move(drop)), hold_(ui.runtime.timers) {}

void ToolGesture::begin(const ToolIcon& icon, const DragStyle& style, const TouchEvent& touch) {
    icon_ = &icon;
    style_ = style;
    finger_ = touch.id;
    isCutShort_ = false;

    Input& input = ui_.runtime.input;
    input.setFocus(icon.picture);
    input.touchFinished.connect(touch_, [this](const TouchEvent& last) {
        if (last.id == finger_)
            finish(last);
    });
}

void ToolGesture::afterHold(std::function<void()> held) {
    hold_.begin(std::move(held));
}

void ToolGesture::move(const TouchEvent& touch) {
    if (!isUnderWay() || isCutShort_ || touch.id != finger_)
        return;
    // With imageFrom at 0.4, a tool 50 wide gives a distance of 20.
    if (!dragImage_ && hold_.endIfMoved(touch, style_.imageFrom * toolWidth())) {
        // A connector is drawn between elements, never dropped.
        if (icon_->tool.kind == Kind::Connector)
            return;
        dragImage_ = dragLayer_.add<Image>(icon_->tool.picture);
        dragImage_->setName("dragImage");
        dragImage_->setScale(style_.imageScale * ui_.screen.duvAR3200ScaleFactor);
    }
    if (dragImage_)
        dragImage_->setPosition(touch.position);
}

void ToolGesture::cutShort() {
    isCutShort_ = true;
    hold_.end();
    if (dragImage_ && style_.fliesBack)
        flyBack();
    else if (dragImage_)
        dragImage_->removeSelf();
}

bool ToolGesture::hasTravelled(const TouchEvent& touch, double toolWidths) const {
    return length(touch.travel()) >= toolWidths * toolWidth();
}

double ToolGesture::toolWidth() const {
    return icon_->picture.size().width;
}

void ToolGesture::finish(const TouchEvent& touch) {
    const bool drops =
        touch.phase == Phase::Ended && !isCutShort_ && hasTravelled(touch, style_.createsFrom);
    // A drop that made an element removes the image here, before cutShort() could fly it back.
    if (drops && drop_(touch) && dragImage_)
        dragImage_->removeSelf();
    cutShort();

    Input& input = ui_.runtime.input;
    if (input.focus() == &icon_->picture)
        input.releaseFocus();
    // Cleared only now, because hasTravelled() and flyBack() read the icon.
    icon_ = nullptr;
    touch_.reset();
}

void ToolGesture::flyBack() {
    // Emptying the handle leaves the image to the transition, so that a new gesture can make its
    // own.
    Image& image = *std::exchange(dragImage_, {});
    const Point home = icon_->picture.localToContent({});
    ui_.runtime.transitions.to(image, flyBackTime, {.x = home.x, .y = home.y})
        .then(image, [&image] { image.removeSelf(); });
}

} // namespace quibra
