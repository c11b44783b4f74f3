/*
 * Keeps a curve attached to two nodes and in shape as they move, resize or have its handles
 * dragged. Each end has a node and a shape in the record: an angle on the outline, an angle and
 * length for the curve's handle, and the resulting point. Methods change these through aimEnd and
 * setHandleLength, and redraw() turns them into the picture, the polarity mark and the handles'
 * places. Both nodes must be set before most of this works, and rememberShape() has to run before
 * keepShape().
 */
#include "DUV/quibraEngine/elements/connector/connector.hpp"

#include "DUV/quibraEngine/editEvents.hpp"
#include "DUV/quibraEngine/elements/connector/connectorVisual.hpp"
#include "DUV/quibraEngine/model.hpp"
#include "DUV/quibraEngine/utils.hpp"
#include "modules/scaleManager.hpp"

#include <utility>

namespace quibra {
namespace {

// By Thickness.
constexpr std::array thicknessesF{0.006, 0.009, 0.012};
// Degrees; a straight connector bows ever so slightly.
constexpr double bow = 2;
// Model points. Centres nearer than this lie on one spot, and the line between them would point
// wherever the rounding of their positions does, which a save and load may turn about.
constexpr double sameSpot = 1e-6;

Color colorOf(Polarity polarity) {
    if (polarity == Polarity::None)
        return colors::black;
    return hex2rgb(polarity == Polarity::Positive ? 0xCDDC39 : 0xF44336);
}

} // namespace

Connector::Connector(const ElementContext& context, const HandleContext& handles,
                     EditEvents& events, const ElementRecord& record)
    : QuibraElement(context, record), handles_(handles), events_(events),
      record_(std::get<ConnectorRecord>(record.own)),
      picture_(
          visual().add<ConnectorVisual>(context.transitions, context.screen.duvAR3200ScaleFactor)) {
    visual().toBack();
}

// The middle of the straight line between the ends, which a bent curve may pass at some distance;
// middleOfCurve gives a point on the curve.
Point Connector::position() const {
    return (record_.origin.point + record_.terminal.point) / 2;
}

// Needs a curve that has been drawn, since the list of points is indexed without a check for an
// empty one.
Point Connector::middleOfCurve() const {
    return picture_.points()[picture_.points().size() / 2];
}

double Connector::chord() const {
    return distance(record_.origin.point, record_.terminal.point);
}

// One that is still being drawn has no terminal, and until its first move no origin and no curve
// either. Its record names no element at such an end, so no file can take it for a link.
ElementRecord Connector::getElementData() const {
    ConnectorRecord own = record_;
    // Titles are taken from the nodes now, so a renamed element is recorded under its present
    // name.
    for (const auto& [end, node] : {std::pair{&own.origin, origin()}, {&own.terminal, terminal()}})
        end->element = node ? node->title() : std::string();
    own.midpointF = context().coordinates.getXFYF(position());
    if (!picture_.points().empty())
        own.arrivalAngle = angleAt(picture_.points(), picture_.points().size() - 1);

    ElementRecord record = QuibraElement::getElementData();
    record.own = std::move(own);
    return record;
}

void Connector::restoreEnds(Node& origin, Node& terminal) {
    // Both nodes are set before the loop, because the centre line of one end needs the position of
    // the other. An outline angle that the record already has is kept.
    origin_.node = origin;
    terminal_.node = terminal;
    for (End* end : ends()) {
        end->shape.outlineAngle = end->shape.outlineAngle.value_or(centreLineAngle(*end));
        end->node->addConnector(*this);
    }
    isLinked_ = true;
}

void Connector::unlink() {
    // A second call does nothing, so it doesn't matter which side asks first, and the factor is
    // removed only once.
    if (!std::exchange(isLinked_, false))
        return;
    for (End* end : ends())
        end->node->removeConnector(*this);
    terminal()->removeFactor(*origin());
}

double Connector::centreLineAngle(const End& end) const {
    // Ends are told apart by address, so pass the member itself and never a copy. With the
    // terminal straight to the right, the origin's angle is 0 and the terminal's 180.
    const bool isOrigin = &end == &origin_;
    const Point here = end.node->position();
    const Point there = (isOrigin ? terminal_ : origin_).node->position();
    // Of two elements on one spot, the link leaves the origin to the right, as one from a
    // terminal that stood just to its right would.
    if (distance(here, there) < sameSpot)
        return isOrigin ? 0 : 180;
    return getAngle(here, there);
}

Point Connector::controlPoint(const End& end) const {
    const double reach = context().coordinates.getScreenDim(end.shape.handleLengthF);
    return end.shape.point + direction(end.shape.curveAngle) * reach;
}

// The curve then leaves the outline straight out.
void Connector::aimEnd(End& end, double angle) {
    end.shape.outlineAngle = end.shape.curveAngle = angle;
    end.shape.point = end.node->getConnectorPoint(angle);
}

void Connector::setHandleLength(End& end, double length) {
    // Takes a length on the screen but stores a relative one, capped at farthestF.
    end.shape.handleLengthF = std::min(context().coordinates.getRelativeF(length), farthestF);
}

// Call this after a node has moved or changed size. A straight connector gets new angles from the
// centre line; a bent one keeps its angles, and only its end points move. Both outline angles must
// be set, which restoreEnds sees to.
void Connector::refresh() {
    if (record_.straightLine)
        makeStraight();
    for (End* end : ends())
        end->shape.point = end->node->getConnectorPoint(*end->shape.outlineAngle);
    redraw();
}

void Connector::rememberShape() {
    referenceDistance_ = distance(origin()->position(), terminal()->position());
    for (End* end : ends()) {
        // Kept relative to the centre line, so that the curve can turn with its nodes. A centre
        // line at 30 and an outline angle of 50 give -20; when the line has turned to 90,
        // keepShape aims at 110.
        end->angleOffset = centreLineAngle(*end) - *end->shape.outlineAngle;
        end->handleLengthF = end->shape.handleLengthF;
    }
}

void Connector::keepShape() {
    const double span = distance(origin()->position(), terminal()->position());
    // Measured from the remembered distance and not from the last step, so rounding and the cap on
    // handle lengths don't add up during a drag. From 100 to 150 apart, a handle of 20 becomes 30.
    // Nodes that began on one spot give no ratio, so lengths stay.
    const double stretch = referenceDistance_ > 0 ? span / referenceDistance_ : 1;
    for (End* end : ends()) {
        aimEnd(*end, centreLineAngle(*end) - end->angleOffset);
        setHandleLength(*end, context().coordinates.getScreenDim(end->handleLengthF) * stretch);
    }
    refresh();
}

void Connector::makeStraight() {
    // The opposite signs make both ends lean to the same side, which gives a shallow arc and not
    // an S: on a level line the angles are 2 and 178. Both ends are aimed before chord() is read,
    // as it measures between their new points.
    aimEnd(origin_, centreLineAngle(origin_) + bow);
    aimEnd(terminal_, centreLineAngle(terminal_) - bow);
    for (End* end : ends())
        setHandleLength(*end, chord() / 3);
}

// The tolerance must exceed the bow of 2 degrees, or a connector just made straight would fail
// this test.
bool Connector::isNearlyStraight(double terminalAngle, double tolerance) const {
    return std::abs(*record_.origin.outlineAngle - centreLineAngle(origin_)) < tolerance &&
           std::abs(terminalAngle - centreLineAngle(terminal_)) < tolerance;
}

void Connector::setStraight() {
    record_.straightLine = true;
    refresh();
}

// Unlike setStraight, which reshape also uses, this announces an edit.
void Connector::straighten() {
    setStraight();
    events_.edited.emit();
}

void Connector::setSize(Thickness size) {
    record_.size = size;
    redraw();
}

void Connector::redraw() {
    // The enum's value is the index, so the order of Thickness and of the table must agree.
    const double thicknessF = thicknessesF[static_cast<std::size_t>(record_.size)];
    picture_.setShape({record_.origin.point, controlPoint(origin_), controlPoint(terminal_),
                       record_.terminal.point},
                      record_.terminal.curveAngle, context().coordinates.getScreenDim(thicknessF));
    updatePolarity();
    for (End* end : ends()) {
        // Handles exist only between showHandles and hideHandles; while they do, they follow every
        // redraw.
        if (end->handles)
            end->handles->show(end->shape.point, controlPoint(*end));
    }
}

void Connector::updatePolarity() {
    const Model& model = context().model;
    const bool hasBothEnds = origin() && terminal();
    const Polarity polarity = hasBothEnds ? terminal()->calcPolarity(*origin()) : Polarity::None;
    // Also while polarity is hidden, so that a link comes back from its file as it went in.
    record_.color = colorOf(polarity);

    // The mark sits beside the arrival point, turned from the outline angle by 45 degrees for each
    // unit of polaritySide: with 180 and a side of 1, it lies towards 225.
    const double side = record_.terminal.outlineAngle.value_or(0) + 45 * record_.polaritySide;
    const Point beside = direction(side) * context().coordinates.getScreenDim(0.04);
    picture_.setMark(model.showPolarity ? polarity : Polarity::None,
                     record_.terminal.point + beside);
    picture_.setColor(model.showPolarity && model.colorByPolarity ? record_.color : colors::black);
}

void Connector::showHandles() {
    // A connector still being drawn may lack a node, which reshape needs to work out its angle.
    if (!isLinked_)
        return;
    for (End* end : ends()) {
        end->handles = visual().add<ConnectorHandles>(handles_);
        // std::ref binds the End itself; a bound copy would be reshaped in its place, and the
        // connector would stay as it was.
        end->handles->dragged.connect(*this,
                                      std::bind_front(&Connector::reshape, this, std::ref(*end)));
    }
    // Puts the new handles in their places, which only redraw() does.
    redraw();
    visual().toFront();
}

void Connector::hideHandles() {
    for (End* end : ends())
        end->handles.remove();
    visual().toBack();
}

void Connector::reshape(End& end, Phase phase, Point handle, std::optional<double> handleLength) {
    // Cleared first, or the next refresh() would pull the curve straight again.
    record_.straightLine = false;
    aimEnd(end, getAngle(end.node->position(), handle));
    if (handleLength)
        setHandleLength(end, *handleLength);
    redraw();
    // Snaps only on release, so the curve doesn't jump under the finger. On a level line, ends at
    // 6 and 172 are off by 6 and 8 degrees, both under 10, and the connector becomes straight.
    if (phase == Phase::Ended && isNearlyStraight(*record_.terminal.outlineAngle, 10))
        setStraight();
}

void Connector::highlight(Highlight mode) {
    picture_.flash(mode);
}

} // namespace quibra
