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

    // Makes T(stage, arguments...) at the group's origin, in front of its other children.
    template <class T, class... Arguments>
    T& add(Arguments&&... arguments) {
        auto child = std::make_unique<T>(stage(), std::forward<Arguments>(arguments)...);
        T& added = *child;
        adopt(std::move(child));
        return added;
    }

    void removeChildren();
    const std::vector<std::unique_ptr<DisplayObject>>& children() const { return children_; }

    // Cuts drawing and hits off outside a box of the group's own coordinates.
    void setClip(std::optional<Box> clip);

    // Lets the renderer keep a picture of the group while nothing inside it changes. It pays for
    // small groups that are costly to draw, and never changes what is seen.
    void setCached(bool cached);

    // The clip if there is one, else the box around the visible children; empty at the origin when
    // there are none.
    Box localBounds() const override;

protected:
    void draw(Painter& painter) const override;

private:
    friend class DisplayObject;
    friend class Stage;

    void adopt(std::unique_ptr<DisplayObject> child);

    std::vector<std::unique_ptr<DisplayObject>> children_;
    std::optional<Box> clip_;
};

} // namespace quibra
