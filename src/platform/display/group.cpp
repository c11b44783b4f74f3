/*
 * Owns child objects in drawing order, and passes bounds, painting, hits and the end of life on to
 * them. Taking a child out leaves an empty slot, and children() closes such gaps before anyone
 * walks the list. Each child's index_ must match its slot, because taking and reordering find it
 * by that. A clip replaces the children's boxes as the group's bounds and limits both drawing and
 * hits.
 */
#include "platform/display/group.hpp"

#include "platform/display/painter.hpp"

namespace quibra {
namespace {

// The box around those that `boxOf` gives. An empty group, or a child gone astray, must not spoil
// it for the others.
template <class BoxOf>
Box aroundVisible(const std::vector<std::unique_ptr<DisplayObject>>& children, BoxOf boxOf) {
    // Starting from an empty box at the origin would stretch the result: a child from 50 to 60
    // would give 0 to 60.
    std::optional<Box> around;
    for (const auto& child : children) {
        if (!child->isVisible())
            continue;
        if (const Box box = boxOf(*child); isFinite(box) && box.size() != Size{})
            around = around ? around->joined(box) : box;
    }
    return around.value_or(Box{});
}

} // namespace

Group::Group(Stage& stage) : DisplayObject(stage) {}

// The children's destructors must find their handles to each other empty.
Group::~Group() {
    if (!hasEnded())
        Group::end();
}

void Group::removeChildren() {
    if (hasEnded())
        return;
    // Each children() call drops the slot just emptied, so back() holds a real child.
    while (!children().empty())
        children_.back()->removeSelf();
}

const std::vector<std::unique_ptr<DisplayObject>>& Group::children() const {
    if (firstGap_) {
        // With slots A, empty, C and the first gap at 1, C moves to slot 1, gets index 1, and the
        // list shrinks to 2. The order stays the same.
        std::size_t kept = *firstGap_;
        for (std::size_t index = kept; index < children_.size(); ++index) {
            if (children_[index]) {
                children_[index]->index_ = kept;
                children_[kept++] = std::move(children_[index]);
            }
        }
        children_.resize(std::min(kept, children_.size()));
        firstGap_.reset();
    }
    return children_;
}

void Group::adopt(std::unique_ptr<DisplayObject> child) {
    DisplayObject& adopted = *child;
    adopted.parent_ = this;
    append(std::move(child));
    // A child added to a group that has ended is ended at once.
    if (hasEnded())
        adopted.end();
    adopted.moved();
}

void Group::append(std::unique_ptr<DisplayObject> child) {
    // Closing the gaps in place of growing keeps a group that is never looked at small.
    if (children_.size() == children_.capacity())
        children();
    // The index is read after any gaps are closed, as that changes the size.
    child->index_ = children_.size();
    children_.push_back(std::move(child));
}

std::unique_ptr<DisplayObject> Group::take(DisplayObject& child) {
    // The lowest gap is kept, so that closing starts early enough for all of them: a gap at 4,
    // then one at 2, leaves 2.
    firstGap_ = std::min(child.index_, firstGap_.value_or(child.index_));
    return std::move(children_[child.index_]);
}

// Turns A, B, C into C, A, B when C is moved. The list must have no gaps, since every slot is
// dereferenced. toBack() sees to that by calling children() first.
void Group::moveToBack(DisplayObject& child) {
    const auto place = children_.begin() + static_cast<std::ptrdiff_t>(child.index_);
    std::rotate(children_.begin(), place, place + 1);
    for (std::size_t index = 0; index < children_.size(); ++index)
        children_[index]->index_ = index;
}

void Group::end() {
    endLife();
    for (const auto& child : children())
        child->end();
}

void Group::setClip(std::optional<Box> clip) {
    change(clip_, clip);
}

Box Group::localBounds() const {
    if (clip_)
        return *clip_;
    // Kept until a change below calls forgetBounds().
    if (!childBounds_)
        childBounds_ = aroundVisible(children(), [](const auto& child) { return child.bounds(); });
    return *childBounds_;
}

Box Group::inkBounds() const {
    if (clip_)
        return *clip_;
    return aroundVisible(children(), [](const auto& child) { return child.inkInParent(); });
}

void Group::forgetBounds() {
    childBounds_.reset();
}

void Group::draw(Painter& painter) const {
    if (!clip_) {
        drawChildren(painter);
        return;
    }
    const QRect outer = painter.visibleArea();
    // The clip is rounded to whole pixels and cut with the area already in force, so nested clips
    // can only narrow it. The outer area is put back for the siblings that follow.
    const QRect inner = pixelsNearest(painter.toDevice().map(*clip_));
    if (inner.isEmpty() || !inner.intersects(outer))
        return;
    painter.setVisibleArea(inner & outer);
    drawChildren(painter);
    painter.setVisibleArea(outer);
}

void Group::drawChildren(Painter& painter) const {
    // Both are copied first, because painting a child sets the painter's transform and opacity
    // anew.
    const Transform toDevice = painter.toDevice();
    const double opacity = painter.opacity();
    for (const auto& child : children())
        child->paint(painter, toDevice, opacity);
}

void Group::collectHits(Point screen, const Transform& toScreen,
                        std::vector<DisplayObject*>& hits) {
    if (clip_ && !toScreen.map(*clip_).contains(screen))
        return;
    // Children are drawn first to last, so going backwards lists the frontmost hit first.
    for (auto child = children().rbegin(); child != children().rend(); ++child) {
        DisplayObject& object = **child;
        if (!object.isLit() && !object.isHitTestable())
            continue;
        // A transform that can't be undone, as with a scale of 0, can't bring the point into the
        // child, so the child is passed over.
        if (const Transform transform = toScreen * object.toParent(); transform.isRegular())
            object.collectHits(screen, transform, hits);
    }
}

} // namespace quibra
