// Drawing a connector from one node to another. It takes no touch focus, so each move goes to the
// node under the finger, or else to the empty canvas. Any end but a release on the node that the
// connector has snapped to takes the connector away again.
#pragma once

#include "DUV/quibraEngine/behaviour/aim.hpp"
#include "platform/core/events.hpp"
#include "platform/core/lifetime.hpp"

namespace quibra {

class Canvas;
class Connector;
class Node;
template <class Id>
struct Link;

class ConnectGesture : public Owner {
public:
    explicit ConnectGesture(Canvas& canvas);

    // The touch listeners of the nodes and of the empty canvas, in mode Connect. A node that
    // refuses the connector lets the touch pass.
    bool nodeTouched(Node& node, const TouchEvent& touch);
    void canvasTouched(const TouchEvent& touch);

private:
    struct Drawing {
        int finger;
        Handle<Node> origin;
        Handle<Connector> connector; // empty until the finger has really moved
        Aim aim;
    };

    bool follows(const TouchEvent& touch) const { return drawing_ && drawing_->finger == touch.id; }
    Point modelPoint(const TouchEvent& touch) const;
    Connector* connectorFor(const TouchEvent& touch);
    bool movedOver(Node& node, const TouchEvent& touch);
    bool releasedOver(Node& node);
    // Refuses circular logic with a toast and a flash round the circle, at most once a second for
    // each target, however often a lingering finger asks.
    void warnOfCircle(Node& target, const std::vector<Link<Node*>>& circle);
    void finish();

    Canvas& canvas_;
    std::optional<Drawing> drawing_;
    // The targets warned of within the last second.
    std::vector<Handle<Node>> warned_;
};

} // namespace quibra
