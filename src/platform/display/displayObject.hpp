// The base of everything on the screen: a place in its group, a look, and touch and tap listeners.
#pragma once

#include "platform/core/events.hpp"
#include "platform/core/geometry.hpp"
#include "platform/core/listeners.hpp"
#include "platform/display/transform.hpp"

#include <memory>
#include <optional>
#include <string>
#include <vector>

namespace quibra {

class Group;
class Painter;
class Sprite;
class Stage;

// Listeners return true to consume the event.
using TouchListeners = Listeners<bool(const TouchEvent&)>;
using TapListeners = Listeners<bool(const TapEvent&)>;
using TwoFingerListeners = Listeners<bool(const TwoFingerEvent&)>;

// Objects are made by Group::add and owned by their group. A setter that changes nothing asks for
// no redraw.
class DisplayObject : public Owner {
public:
    virtual ~DisplayObject();

    Stage& stage() const { return stage_; }
    Group* parent() const { return parent_; }

    // Takes the object and all within it off the screen and ends what they own, at once. Their
    // memory stays until the event in progress is over. Removing twice is harmless.
    void removeSelf();
    void toFront();
    void toBack();

    // Where the object's own origin lies in its group. It is scaled and turned about that origin.
    Point position() const { return position_; }
    double x() const { return position_.x; }
    double y() const { return position_.y; }
    void setPosition(Point position);
    void setX(double x) { setPosition({x, position_.y}); }
    void setY(double y) { setPosition({position_.x, y}); }
    // Moves the object so that the given place of its bounds lies on a point of its group.
    void place(Point anchor, Point target);

    // A negative scale mirrors.
    Point scale() const { return scale_; }
    void setScale(Point scale);
    void setScale(double scale) { setScale({scale, scale}); }
    // Degrees, clockwise.
    double rotation() const { return rotation_; }
    void setRotation(double degrees);
    double alpha() const { return alpha_; }
    void setAlpha(double alpha);
    bool isVisible() const { return visible_; }
    void setVisible(bool visible);
    // Whether the object and all its enclosing groups are visible and above alpha 0.
    bool isShowing() const;

    // Lets touches find the object even while it is hidden or at alpha 0. A hidden group still
    // hides what is in it.
    bool isHitTestable() const { return hitTestable_; }
    void setHitTestable(bool hitTestable) { hitTestable_ = hitTestable; }

    // What tools and tests find the object by.
    const std::string& name() const { return name_; }
    void setName(std::string name) { name_ = std::move(name); }

    // The box around the object, outlines left out: in its own coordinates, in its group's, and on
    // the screen.
    virtual Box localBounds() const = 0;
    Box bounds() const;
    Box contentBounds() const;
    Point localToContent(Point local) const;
    Point contentToLocal(Point screen) const;

    void onTouch(const Owner& owner, TouchListeners::Callback listener);
    void onTap(const Owner& owner, TapListeners::Callback listener);
    void onTwoFingers(const Owner& owner, TwoFingerListeners::Callback listener);
    // Consumes every touch and tap, so that nothing behind the object gets them.
    void swallowInput(const Owner& owner);
    const TouchListeners& touchListeners() const { return touchListeners_; }
    const TapListeners& tapListeners() const { return tapListeners_; }
    const TwoFingerListeners& twoFingerListeners() const { return twoFingerListeners_; }

protected:
    explicit DisplayObject(Stage& stage);

    // Draws in the object's own coordinates.
    virtual void draw(Painter& painter) const = 0;
    virtual bool covers(Point local) const { return localBounds().contains(local); }
    // The box that drawing stays within, outlines and all. What lies out of sight is not drawn.
    virtual Box inkBounds() const { return localBounds(); }
    // Asks for a redraw. It must follow every change of look or shape, since bounds and pixels
    // are kept from frame to frame.
    void changed();
    // Sets a field of look or shape, and tells whether that was a change.
    template <class T>
    bool change(T& field, T value) {
        if (field == value)
            return false;
        field = std::move(value);
        changed();
        return true;
    }

    // Keeps the drawn pixels while the object stays the same, and moves them with its group.
    void setCached(bool cached);
    // For an object that is sharpest when one of its points lies between pixels: that point.
    virtual std::optional<Point> pixelAnchor() const { return std::nullopt; }

private:
    friend class Group;
    friend class Stage;

    Transform toParent() const { return Transform::placing(position_, scale_, rotation_); }
    Transform toContent() const;
    bool isLit() const { return visible_ && alpha_ > 0; }
    const Box& inkInParent() const;

    // Tells the enclosing groups of a change, which can be seen there or not.
    void notifyParents(bool seen);
    void moved();
    virtual void forgetBounds() {}
    virtual void end();
    void paint(Painter& painter, const Transform& parentToDevice, double parentOpacity) const;
    virtual void collectHits(Point screen, const Transform& toScreen,
                             std::vector<DisplayObject*>& hits);

    Stage& stage_;
    Group* parent_ = nullptr;
    std::size_t index_ = 0; // among the parent's children
    Point position_;
    Point scale_{1, 1};
    double rotation_ = 0;
    double alpha_ = 1;
    bool visible_ = true;
    bool hitTestable_ = false;
    mutable std::optional<Box> inkInParent_;
    std::unique_ptr<Sprite> sprite_;
    std::string name_;
    TouchListeners touchListeners_;
    TapListeners tapListeners_;
    TwoFingerListeners twoFingerListeners_;
};

// A box of that size whose anchor lies at the origin.
constexpr Box anchoredBox(Size size, Point anchor) {
    return {-anchor.x * size.width, -anchor.y * size.height, (1 - anchor.x) * size.width,
            (1 - anchor.y) * size.height};
}

// Holds a display object that lies in another's group, and removes it when the holder goes.
template <class T>
class Displayed : public Handle<T> {
public:
    Displayed() = default;
    Displayed(T& object) : Handle<T>(object) {}
    Displayed(const Displayed&) = delete;
    Displayed& operator=(const Displayed&) = delete;
    ~Displayed() { remove(); }

    // Removes the object held so far.
    Displayed& operator=(T& object) {
        remove();
        Handle<T>::operator=(object);
        return *this;
    }

    void remove() {
        if (T* object = this->get())
            object->removeSelf();
    }
};

} // namespace quibra
