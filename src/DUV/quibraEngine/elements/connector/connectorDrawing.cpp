// The part of Connector that follows the finger that draws it, until it is linked or retracts.
#include "DUV/quibraEngine/elements/connector/connector.hpp"

#include "DUV/quibraEngine/elements/connector/connectorVisual.hpp"
#include "DUV/quibraEngine/utils.hpp"
#include "platform/time/timers.hpp"

namespace quibra {

// Until the finger leaves the origin, the connector is a point under it, aimed away from the
// centre.
void Connector::setOut(Node& origin, Point finger) {
    origin_.node = origin;
    terminal_.node = {};
    record_.straightLine = false;
    aimEnd(origin_, getAngle(origin.position(), finger));
    record_.terminal.curveAngle = getAngle(finger, origin.position());
    for (End* end : ends()) {
        end->shape.point = finger;
        setHandleLength(*end, 0);
    }
    redraw();
}

void Connector::reachFor(Point finger, const Aim::Shape& shape) {
    terminal_.node = {};
    record_.straightLine = false;
    record_.origin.point = origin()->getConnectorPoint(*record_.origin.outlineAngle);
    record_.origin.curveAngle = shape.startAngle.value_or(record_.origin.curveAngle);
    record_.terminal.point = finger;
    record_.terminal.curveAngle = shape.endAngle.value_or(record_.terminal.curveAngle);
    for (End* end : ends())
        setHandleLength(*end, shape.handleLength);
    redraw();
}

void Connector::snapTo(Node& terminal, Point finger) {
    terminal_.node = terminal;
    if (isNearlyStraight(record_.terminal.curveAngle, 15)) {
        setStraight();
        return;
    }
    // A finger that came straight from the origin leaves both handle lengths at 0, and the
    // connector straight.
    aimEnd(terminal_, getAngle(terminal.position(), finger));
    refresh();
}

void Connector::link() {
    restoreEnds(*origin(), *terminal());
    terminal()->addFactor(*origin());
    terminal()->addedNewFactor();
    refresh();
    origin()->highlightFeedbackLoops(*terminal());
}

void Connector::whiplashDelete() {
    const bool isLong = origin() && chord() > 1.5 * origin()->size().width;
    const std::size_t step = isLong ? 15 : 20;
    terminal_.node = {};
    retract(picture_.points(), picture_.points().size() - 1, step);
}

void Connector::retract(std::vector<Point> path, std::size_t index, std::size_t step) {
    if (index < step) {
        deleteSelf();
        return;
    }
    index -= step;
    record_.terminal.point = path[index];
    record_.terminal.curveAngle = getAngle(path[index + 1], path[index]);
    for (End* end : ends())
        setHandleLength(*end, chord() / 3);
    redraw();
    context().timers.after(
        10ms, *this, [this, path = std::move(path), index, step] { retract(path, index, step); });
}

} // namespace quibra
