/*
 * Keeps an object's place, look and listeners, and paints it through its parents' transforms.
 * Setters compare old and new values, and a real change travels up the parents, dropping kept
 * boxes, marking sprites stale and asking the stage for a redraw if it can be seen. Painting
 * starts from the parent's transform and opacity, skips what can't show, and then draws directly
 * or through the sprite.
 */
#include "platform/display/displayObject.hpp"

#include "platform/display/renderCaches.hpp"
#include "platform/display/stage.hpp"

#include <utility>

namespace quibra {
namespace {

// Antialiasing and the snapping to pixels reach this far beyond an object's ink, in pixels.
constexpr double inkMargin = 2;

// Gives the shift to the nearest whole pixel, not the pixel itself: 3.4 gives -0.4, and 3.5 gives
// 0.5.
Point toNearestPixel(Point device) {
    return Point{std::floor(device.x + 0.5), std::floor(device.y + 0.5)} - device;
}

} // namespace

DisplayObject::DisplayObject(Stage& stage) : stage_(stage) {}

DisplayObject::~DisplayObject() = default;

void DisplayObject::removeSelf() {
    if (hasEnded() || !parent_)
        return;
    // The parents must hear of it while parent_ still links to them. The graveyard then takes
    // ownership before end() runs, so the object outlives its own removal.
    notifyParents(isLit());
    stage_.graveyard_.bury(parent_->take(*this));
    parent_ = nullptr;
    end();
}

void DisplayObject::end() {
    endLife();
}

void DisplayObject::toFront() {
    if (!parent_ || parent_->children().back().get() == this)
        return;
    parent_->append(parent_->take(*this));
    notifyParents(isLit());
}

void DisplayObject::toBack() {
    if (!parent_ || parent_->children().front().get() == this)
        return;
    parent_->moveToBack(*this);
    notifyParents(isLit());
}

void DisplayObject::setPosition(Point position) {
    if (std::exchange(position_, position) != position)
        moved();
}

void DisplayObject::place(Point anchor, Point target) {
    // The box is mapped with scale and rotation but no position, so its anchor is an offset from
    // the object's origin, and subtracting that from the target gives the position.
    const Box aboutOrigin = Transform::placing({}, scale_, rotation_).map(localBounds());
    setPosition(target - aboutOrigin.at(anchor));
}

void DisplayObject::setScale(Point scale) {
    if (std::exchange(scale_, scale) != scale)
        moved();
}

void DisplayObject::setRotation(double degrees) {
    if (std::exchange(rotation_, degrees) != degrees)
        moved();
}

void DisplayObject::setAlpha(double alpha) {
    // Written so that NaN fails the test and becomes 0.
    alpha = alpha > 0 ? std::min(alpha, 1.0) : 0;
    if (std::exchange(alpha_, alpha) != alpha)
        notifyParents(visible_);
}

void DisplayObject::setVisible(bool visible) {
    if (std::exchange(visible_, visible) != visible)
        notifyParents(alpha_ > 0);
}

bool DisplayObject::isShowing() const {
    return !hasEnded() && isLit() && (!parent_ || parent_->isShowing());
}

Box DisplayObject::bounds() const {
    return toParent().map(localBounds());
}

Box DisplayObject::contentBounds() const {
    return toContent().map(localBounds());
}

Point DisplayObject::localToContent(Point local) const {
    return toContent().map(local);
}

Point DisplayObject::contentToLocal(Point screen) const {
    const Transform transform = toContent();
    // A scale of 0 can't be undone, so such an object gives its origin.
    return transform.isRegular() ? transform.unmap(screen) : Point{};
}

Transform DisplayObject::toContent() const {
    return parent_ ? parent_->toContent() * toParent() : toParent();
}

void DisplayObject::onTouch(const Owner& owner, TouchListeners::Callback listener) {
    touchListeners_.add(owner, std::move(listener));
}

void DisplayObject::onTap(const Owner& owner, TapListeners::Callback listener) {
    tapListeners_.add(owner, std::move(listener));
}

void DisplayObject::onTwoFingers(const Owner& owner, TwoFingerListeners::Callback listener) {
    twoFingerListeners_.add(owner, std::move(listener));
}

void DisplayObject::swallowInput(const Owner& owner) {
    const auto consume = [](const auto&) { return true; };
    onTouch(owner, consume);
    onTap(owner, consume);
    onTwoFingers(owner, consume);
}

void DisplayObject::collectHits(Point screen, const Transform& toScreen,
                                std::vector<DisplayObject*>& hits) {
    if (covers(toScreen.unmap(screen)))
        hits.push_back(this);
}

void DisplayObject::changed() {
    // Only a change of look spoils the object's own sprite. A mere move keeps it, and marks those
    // of the enclosing groups.
    if (sprite_)
        sprite_->markChanged();
    moved();
}

void DisplayObject::moved() {
    inkInParent_.reset();
    notifyParents(isLit());
}

// Boxes are dropped all the way up, even for a hidden change, because they are kept whether seen
// or not. Sprites are marked only as far as the change can be seen. A redraw also needs the walk
// to end at the stage's root, so an object in a detached group asks for none.
void DisplayObject::notifyParents(bool seen) {
    const DisplayObject* top = this;
    for (DisplayObject* group = parent_; group; group = group->parent_) {
        group->forgetBounds();
        group->inkInParent_.reset();
        // This comes before the group's own visibility counts, so a hidden group's sprite is still
        // marked and won't show old pixels later.
        if (seen && group->sprite_)
            group->sprite_->markChanged();
        seen = seen && group->isLit();
        top = group;
    }
    if (seen && top == stage_.root_.get())
        stage_.needsRedraw_ = true;
}

const Box& DisplayObject::inkInParent() const {
    if (!inkInParent_)
        inkInParent_ = toParent().map(inkBounds());
    return *inkInParent_;
}

void DisplayObject::setCached(bool cached) {
    // Asking for the present state again does nothing, so the drawn pixels survive.
    if (cached != (sprite_ != nullptr))
        sprite_ = cached ? std::make_unique<Sprite>(stage_.caches().sprites) : nullptr;
}

void DisplayObject::paint(Painter& painter, const Transform& parentToDevice,
                          double parentOpacity) const {
    if (!isLit())
        return;
    // The kept box is already in the parent's coordinates, so an object out of sight is rejected
    // before its own transform is built.
    const Box ink = parentToDevice.map(inkInParent()).widened(inkMargin, inkMargin);
    if (!ink.intersects(toBox(painter.visibleArea())) || !isFinite(ink))
        return;
    const Transform toDevice = parentToDevice * toParent();
    if (!toDevice.isRegular())
        return;

    // Opacities multiply down the tree: 0.5 within a group at 0.5 paints at 0.25.
    const double opacity = parentOpacity * alpha_;
    if (!sprite_) {
        painter.setToDevice(toDevice);
        painter.setOpacity(opacity);
        draw(painter);
        return;
    }
    // With their group's origin on a whole pixel, sprites stay valid however the group slides, and
    // keep their places among each other.
    const std::optional<Point> anchor = pixelAnchor();
    const Point snap = toNearestPixel(anchor ? toDevice.map(*anchor) : parentToDevice.origin);
    // The ink box moves by the same shift as the transform, so that it still encloses the drawing.
    const Sprite::Pose pose{toDevice.movedBy(snap), opacity, Transform{.origin = snap}.map(ink)};
    sprite_->paint(painter, pose, [this](Painter& recorder) { draw(recorder); });
}

} // namespace quibra
