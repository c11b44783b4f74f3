// Counts the fingers on the canvas. A second one turns whatever the first was doing into pinch zoom
// and pan.
#pragma once

#include "platform/core/signal.hpp"
#include "platform/display/displayObject.hpp"

#include <map>

namespace quibra {

class CanvasView;
class Input;

class MultiTouch : public Owner {
public:
    // The sensor covers the screen, in front of the elements.
    MultiTouch(Input& input, DisplayObject& sensor, CanvasView& view);

    // The sensor listens for as long as the owner lives.
    void activate(const Owner& owner);

    // For a gesture that follows one finger, when a finger lands on its object: true if that one
    // is alone and the gesture may have it. Otherwise the pinch has taken over.
    bool claim(const TouchEvent& touch);

    std::size_t numTouches() const { return touches_.size(); }

    // A gesture of one finger must end now.
    Signal<> pinchBegan;

private:
    // The fingers' centre, and the sum of their distances from it.
    struct Grip {
        Point centre;
        double spread = 0;
    };

    bool sensorTouched(const TouchEvent& touch);
    Grip grip() const;

    Input& input_;
    DisplayObject& sensor_;
    CanvasView& view_;
    std::map<int, Point> touches_;
};

} // namespace quibra
