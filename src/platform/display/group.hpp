// A display object that owns others and draws them from back to front.
#pragma once

#include "platform/display/displayObject.hpp"

#include <memory>
#include <vector>

namespace quibra {

// A widget is a class derived from Group whose constructor takes the stage first and adds its
// parts.
class Group : public DisplayObject {
public:
    explicit Group(Stage& stage);
    ~Group() override;

    // Makes T(stage, arguments...) at the group's origin, in front of its other children.
    template <class T, class... Arguments>
    T& add(Arguments&&... arguments) {
        auto child = std::make_unique<T>(stage(), std::forward<Arguments>(arguments)...);
        T& added = *child;
        adopt(std::move(child));
        return added;
    }

    void removeChildren();
    const std::vector<std::unique_ptr<DisplayObject>>& children() const;

    // Cuts drawing and hits off outside a box of the group's own coordinates. The cut stays
    // upright on the screen, also when the group is turned.
    void setClip(std::optional<Box> clip);

    // Lets the renderer keep a picture of the group while nothing inside it changes. It pays for
    // groups that are costly to draw. What is seen moves by half a pixel at most.
    using DisplayObject::setCached;

    // The clip if there is one, else the box around the visible children; empty at the origin when
    // there are none.
    Box localBounds() const override;

protected:
    void draw(Painter& painter) const override;
    Box inkBounds() const override;

private:
    friend class DisplayObject;
    friend class Stage;

    void adopt(std::unique_ptr<DisplayObject> child);
    void append(std::unique_ptr<DisplayObject> child);
    std::unique_ptr<DisplayObject> take(DisplayObject& child);
    void moveToBack(DisplayObject& child);
    void drawChildren(Painter& painter) const;

    void forgetBounds() override;
    void end() override;
    void collectHits(Point screen, const Transform& toScreen,
                     std::vector<DisplayObject*>& hits) override;

    // A child that is taken out leaves a gap, and children() closes all gaps in one pass.
    mutable std::vector<std::unique_ptr<DisplayObject>> children_;
    mutable std::optional<std::size_t> firstGap_;
    mutable std::optional<Box> childBounds_;
    std::optional<Box> clip_;
};

} // namespace quibra
