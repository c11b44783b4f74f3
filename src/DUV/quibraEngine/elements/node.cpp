/*
 * Keeps a node's place, value and links in step with what is drawn and saved. Links are held as
 * pointers: factors_ on the fed node, affects_ on the feeding one, and connectorList_ for
 * connectors at either end. addFactor and removeFactor change the first two lists together and
 * then call factorsChanged, so that a kind can react. getElementData turns the pointers back into
 * titles.
 */
#include "DUV/quibraEngine/elements/node.hpp"

#include "DUV/quibraEngine/elements/connector/connector.hpp"
#include "DUV/quibraEngine/rules/searches.hpp"
#include "DUV/quibraEngine/utils.hpp"
#include "modules/scaleManager.hpp"
#include "platform/core/numbers.hpp"
#include "platform/display/text.hpp"
#include "platform/time/transitions.hpp"

#include <utility>

namespace quibra {
namespace {

// Takes out one occurrence only, so a node that fills two slots keeps its other entry. An item
// that is not in the list changes nothing.
template <class T>
void eraseFirst(std::vector<T*>& list, const T* item) {
    if (const auto found = std::ranges::find(list, item); found != list.end())
        list.erase(found);
}

} // namespace

Node::Node(const NodeContext& context, const ElementRecord& record)
    : QuibraElement(context.element, record), toasts_(context.toasts), node_(record.node),
      value_(node_.initValue), main_(visual().add<Group>()),
      labels_(visual(), context.element.screen.duvAR3200ScaleFactor) {
    // From here on the links are kept as pointers, and getElementData appends their titles to a
    // copy of this record. Names left in it would be saved twice.
    node_.factors.clear();
    node_.connectorList.clear();
    visual().setPosition(context.element.coordinates.getXY(node_.positionF));
    context.gestures.attachGestures(*this);
}

Point Node::position() const {
    return visual().position();
}

ElementRecord Node::getElementData() const {
    ElementRecord record = QuibraElement::getElementData();
    record.node = node_;
    // An empty slot is written as missingInput, which keeps the second input second when the file
    // is loaded.
    for (const Node* factor : factors_)
        record.node.factors.emplace_back(factor ? factor->title() : missingInput);
    for (const Connector* connector : connectorList_)
        record.node.connectorList.push_back(connector->title());
    return record;
}

void Node::setInitValue(double value) {
    node_.initValue = value_ = value;
}

// Dereferences the first slot whenever there are inputs, so it must not be used by a kind whose
// first slot may be empty.
double Node::inputOrConstant() const {
    return factors_.empty() ? node_.initValue : factors_.front()->value();
}

std::vector<Node*> Node::inputs() const {
    std::vector<Node*> inputs = factors_;
    std::erase(inputs, nullptr);
    return inputs;
}

Polarity Node::calcPolarity(const Node&) const {
    return Polarity::Positive;
}

void Node::addConnector(Connector& connector) {
    connectorList_.push_back(&connector);
}

Connector* Node::connectorFrom(const Node& origin) const {
    // Searching from the back finds the latest connector. The terminal is checked because the list
    // also holds connectors that start here.
    const auto found =
        std::find_if(connectorList_.rbegin(), connectorList_.rend(), [&](Connector* one) {
            return one->origin() == &origin && one->terminal() == this;
        });
    return found == connectorList_.rend() ? nullptr : *found;
}

void Node::removeConnector(Connector& connector) {
    eraseFirst(connectorList_, &connector);
}

void Node::addFactor(Node& input) {
    // In a subtraction with slots [null, B], adding C gives [C, B]; in all other cases the input
    // goes to the end.
    if (!factors_.empty() && !factors_.front())
        factors_.front() = &input;
    else
        factors_.push_back(&input);
    input.affects_.push_back(this);
    factorsChanged();
}

void Node::removeFactor(Node& input) {
    // With ordered inputs the second must not slide into first place: removing A from [A, B]
    // leaves [null, B], not [B].
    if (hasOrderedInputs(kind()) && factors_.size() == 2 && factors_.front() == &input)
        factors_.front() = nullptr;
    else
        eraseFirst(factors_, &input);
    // A lone empty slot is dropped, so that an empty list means no inputs: removing B from [null,
    // B] leaves [].
    if (factors_.size() == 1 && !factors_.front())
        factors_.clear();
    eraseFirst(input.affects_, this);
    factorsChanged();
}

// Expects a node without inputs, since the affects_ lists of replaced ones are not cleaned. It
// does not call factorsChanged, because other nodes may still lack their inputs.
void Node::restoreFactors(std::vector<Node*> factors) {
    factors_ = std::move(factors);
    for (Node* input : inputs())
        input->affects_.push_back(this);
}

void Node::unlink() {
    // The loop ends only if deleteSelf takes the connector out of this list, so no iterator is
    // held across the call.
    while (!connectorList_.empty())
        connectorList_.back()->deleteSelf();
}

void Node::updateOperators() {
    // The walk goes on only into operators, as a formula may show this node through several nested
    // ones.
    const auto isAFormula = [](Node*, Node* fed, bool) { return isOperator(fed->kind()); };
    walkDepthFirst(std::vector{this}, std::mem_fn(&Node::affects), isAFormula,
                   std::mem_fn(&Node::drawSymbols));
}

void Node::startingDrag() {
    dragStart_ = position();
    for (Connector* connector : connectorList_)
        connector->rememberShape();
}

void Node::dragBy(Point offset) {
    // Adds to the remembered start and not to the present place: offsets of 5 and then 8 from 100
    // end at 108, not 113.
    setPosition(dragStart_ + offset);
    for (Connector* connector : connectorList_)
        connector->keepShape();
}

void Node::moveTo(Point position) {
    setPosition(position);
    refreshConnectors();
}

void Node::setPosition(Point position) {
    const Coordinates& coordinates = context().coordinates;
    const Point wanted = coordinates.getXFYF(position);
    node_.positionF = {std::clamp(wanted.x, -farthestF, farthestF),
                       std::clamp(wanted.y, -farthestF, farthestF)};
    // Drawn from the clamped value, so a drag past the limit shows the same place that is saved.
    visual().setPosition(coordinates.getXY(node_.positionF));
}

void Node::refreshConnectors() {
    for (Connector* connector : connectorList_)
        connector->refresh();
}

void Node::highlight(Highlight) {
    // A node that is still popping ignores further calls. The flag falls after both halves, 600 ms
    // in all, so overlapping transitions cannot fight over the scale.
    if (std::exchange(isPopping_, true))
        return;
    Transitions& transitions = context().transitions;
    transitions.to(main_, 300ms, {.scale = 1.2}).then(*this, [this, &transitions] {
        transitions.to(main_, 300ms, {.scale = 1}).then(*this, [this] { isPopping_ = false; });
    });
}

Text& Node::addTitle() {
    return labels_.addTitle(title(), fontNamed(node_.font), node_.fontSize);
}

Text& Node::addValueLabel(double sizeFactor) {
    // Starts with the plain number; an override of valueText first shows with updateValueLabel.
    return labels_.addValueLabel(numberText(value_), node_.fontSize, sizeFactor);
}

Point Node::titlePosition() const {
    // titleF counts in half sizes from the centre: for a node 80 wide, an x of 1 gives 40, which
    // is its edge.
    const Size half = size() * 0.5;
    return Point{half.width * node_.titleF.x, half.height * node_.titleF.y} +
           node_.titleOffsetF * context().screen.sW;
}

void Node::redrawTitle() {
    labels_.placeTitle(title(), titlePosition(), valueLabelGap());
}

std::string Node::valueText() const {
    return numberText(value_);
}

void Node::showValueLabel() {
    labels_.setValueShown(true);
}

void Node::hideValueLabel() {
    labels_.setValueShown(false);
}

void Node::updateValueLabel() {
    if (labels_.hasValueLabel())
        labels_.setValue(valueText());
}

} // namespace quibra
