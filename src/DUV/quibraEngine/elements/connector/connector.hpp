// The arrow that carries influence from one node, its origin, to another, its terminal. It is first
// drawn by a finger, and then linked; from then on the origin is an input of the terminal.
#pragma once

#include "DUV/quibraEngine/behaviour/aim.hpp"
#include "DUV/quibraEngine/elements/connector/connectorHandles.hpp"
#include "DUV/quibraEngine/elements/quibraElement.hpp"

namespace quibra {

class ConnectorVisual;
class Node;

class Connector : public QuibraElement {
public:
    Connector(const ElementContext& context, const HandleContext& handles, EditEvents& events,
              const ElementRecord& record);

    Node* origin() const { return origin_.node.get(); }
    Node* terminal() const { return terminal_.node.get(); }
    Point position() const override;
    Point middleOfCurve() const;
    // The distance between its two ends.
    double chord() const;
    bool isFinished() const override { return isLinked_; }
    ElementRecord getElementData() const override;

    // Drawing; the finger is in model coordinates. It is over the origin, over the empty canvas,
    // or over a node that accepts the connector, and is lifted there.
    void setOut(Node& origin, Point finger);
    void reachFor(Point finger, const Aim::Shape& shape);
    void snapTo(Node& terminal, Point finger);
    void link();
    // Snaps back along its own path, and is deleted.
    void whiplashDelete();

    // Lists it at both nodes, but makes no input: the loader restores those in their saved order.
    void restoreEnds(Node& origin, Node& terminal);

    // Meets the two outlines again, after a node has moved or changed its size.
    void refresh();
    // While a node is dragged, the ends turn with the line between the nodes, and the curve
    // stretches with their distance.
    void rememberShape();
    void keepShape();

    bool straightLine() const { return record_.straightLine; }
    // Takes an undo snapshot.
    void straighten();
    Thickness size() const { return record_.size; }
    void setSize(Thickness size);
    void updatePolarity();

    void showHandles() override;
    void hideHandles() override;
    void highlight(Highlight mode) override;

protected:
    void unlink() override;

private:
    struct End {
        ConnectorEnd& shape;
        Handle<Node> node;
        Displayed<ConnectorHandles> handles;
        // As at the start of a node's drag.
        double angleOffset = 0;
        double handleLengthF = 0;
    };

    std::array<End*, 2> ends() { return {&origin_, &terminal_}; }
    // From this end's node towards the other's.
    double centreLineAngle(const End& end) const;
    Point controlPoint(const End& end) const;
    void aimEnd(End& end, double angle);
    void setHandleLength(End& end, double length);
    void makeStraight();
    // Takes no snapshot: the gesture that straightens the connector takes one as it ends.
    void setStraight();
    bool isNearlyStraight(double terminalAngle, double tolerance) const;
    void reshape(End& end, Phase phase, Point handle, std::optional<double> handleLength);
    void retract(std::vector<Point> path, std::size_t index, std::size_t step);
    void redraw();

    HandleContext handles_;
    EditEvents& events_;
    ConnectorRecord record_;
    End origin_{record_.origin};
    End terminal_{record_.terminal};
    ConnectorVisual& picture_;
    double referenceDistance_ = 0;
    bool isLinked_ = false;
};

} // namespace quibra
