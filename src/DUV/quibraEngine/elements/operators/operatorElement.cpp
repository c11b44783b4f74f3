/*
 * Draws the pill, glyph and title that operators share, and answers Node's questions about size
 * and outline from the pill. Selection is shown by the colour of the pill's outline. Subclasses
 * may resize the pill, so its present size is read at each call and not stored.
 */
#include "DUV/quibraEngine/elements/operators/operatorElement.hpp"

#include "DUV/quibraEngine/utils.hpp"
#include "DUV/smoothStroke.hpp"
#include "modules/fontawesome.hpp"

namespace quibra {
namespace {

constexpr double outlineWidth = 2;

} // namespace

// The order of the members matters: the glyph is sized from the finished pill, so a pill 40 high
// gets a glyph of 28 and a corner radius of 20.
Operator::Operator(const NodeContext& context, const ElementRecord& record, OperatorRecord pill)
    : Node(context, record),
      pill_(main().add<Rect>(context.element.coordinates.getScreenDim(pill.sizeF))),
      operatorSymbol_(
          fontawesome::getIcon(visual(), traitsOf(kind()).glyph, 0.7 * pill_.size().height)),
      titleText_(addTitle()) {
    pill_.setCornerRadius(pill_.size().height / 2);
    smoothStroke::stroke(pill_, outlineWidth);
    titleText_.setVisible(showTitle());
    // Needs both pill and title, since the place is worked out from the pill's size.
    redrawTitle();
}

Size Operator::size() const {
    return pill_.size();
}

Point Operator::getConnectorPoint(double angle) const {
    return leaveBox(box(), angle, connectorMargin);
}

Symbol Operator::symbolForOperator() const {
    return IconSymbol{std::string(traitsOf(kind()).glyph)};
}

void Operator::setShowTitle(bool show) {
    node().showTitle = show;
    titleText_.setVisible(show);
}

Point Operator::titlePosition() const {
    // Only the height follows the record; the title stays centred however wide the pill grows.
    return {0, Node::titlePosition().y};
}

void Operator::showHandles() {
    smoothStroke::stroke(pill_, outlineWidth, selectedOutline);
}

void Operator::hideHandles() {
    smoothStroke::stroke(pill_, outlineWidth);
}

} // namespace quibra
