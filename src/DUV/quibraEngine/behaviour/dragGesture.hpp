// Moving a node with one finger. The node becomes the selection once the finger has really moved.
#pragma once

#include "platform/core/events.hpp"
#include "platform/core/lifetime.hpp"

#include <optional>

namespace quibra {

class Canvas;
class Node;

class DragGesture : public Owner {
public:
    explicit DragGesture(Canvas& canvas);

    // The touch listener of every node, in every mode but Connect.
    void touched(Node& node, const TouchEvent& touch);

private:
    struct Drag {
        int finger;
        Handle<Node> node;
        bool isMoving = false;
    };

    bool isPastThreshold(const TouchEvent& touch) const;
    void follow(const TouchEvent& touch);
    void stop();

    Canvas& canvas_;
    std::optional<Drag> drag_;
};

} // namespace quibra
