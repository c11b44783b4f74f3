/*
 * Computes the value of an arithmetic operator and keeps its pill, signs and error mark in line
 * with its inputs. A change of inputs arrives in factorsChanged, which redraws the formulas first,
 * then updates the signs, and clears the error once two inputs are there. The slot order from Node
 * decides both the sign of an input and its place in the formula.
 */
#include "DUV/quibraEngine/elements/operators/arithmetic.hpp"

#include "DUV/quibraEngine/editEvents.hpp"
#include "DUV/quibraEngine/elements/connector/connector.hpp"
#include "DUV/quibraEngine/rules/values.hpp"
#include "DUV/quibraEngine/utils.hpp"
#include "platform/display/shapes.hpp"
#include "platform/display/text.hpp"

namespace quibra {

Arithmetic::Arithmetic(const NodeContext& context, EditEvents& events, const ElementRecord& record)
    : Operator(context, record, std::get<OperatorRecord>(record.own)), events_(events),
      record_(std::get<OperatorRecord>(record.own)), symbolGroup_(visual().add<Group>()) {}

Polarity Arithmetic::calcPolarity(const Node& origin) const {
    const std::vector<Node*>& slots = factors();
    if (!hasOrderedInputs(kind()) || slots.empty())
        return Polarity::Positive;
    const bool isSecond = slots.size() == 2 && slots[1] == &origin;
    // In a division of a node by itself the origin fills both slots and gets no sign. In a
    // subtraction the first slot wins.
    if (slots[0] == &origin)
        return isSecond && kind() == Kind::Division ? Polarity::None : Polarity::Positive;
    // An origin that fills no slot yet would take the first one if that is empty.
    return isSecond || slots[0] ? Polarity::Negative : Polarity::Positive;
}

void Arithmetic::drawSymbols() {
    std::vector<Term> formula = formulaOf(*this);
    // An unchanged formula needs no new layout, and the connectors can stay as they are.
    if (formula == formula_)
        return;
    formula_ = std::move(formula);

    const Coordinates& coordinates = context().coordinates;
    const Size plain = coordinates.getScreenDim(record_.sizeF);
    const double width =
        drawFormula(symbolGroup_, formula_, plain.height, coordinates.getScreenDim(0.007));
    // The extra half height leaves room for the rounded ends: a formula 90 wide in a pill 40 high
    // gives a width of 110.
    pill().setSize(formula_.empty() ? plain : Size{width + plain.height / 2, plain.height});
    operatorSymbol().setVisible(formula_.empty());
    refreshConnectors();
}

void Arithmetic::factorsChanged() {
    updateOperators();
    // One input coming or going can change the slot of another, so the signs of all connectors are
    // worked out again.
    if (hasOrderedInputs(kind())) {
        for (Connector* connector : connectorList())
            connector->updatePolarity();
    }
    if (hasTwoInputs()) {
        outline(colors::black);
        events_.errorCleared.emit();
    }
}

void Arithmetic::unlink() {
    // factorsChanged clears the error only when there are two inputs, so an operator deleted while
    // it has fewer must do so here.
    events_.errorCleared.emit();
    Operator::unlink();
}

bool Arithmetic::checkHealth() {
    // Logged before the base check, which fails on any entry in the log. Old entries count too, so
    // the log has to be purged before a new check.
    if (!hasTwoInputs())
        logError("I need two inputs to do my job.");
    if (Operator::checkHealth())
        return true;
    highlight(Highlight::Bad);
    outline(errorRed);
    return false;
}

void Arithmetic::outline(Color color) {
    pill().setStroke({pill().stroke().width, color});
}

void Arithmetic::update() {
    std::vector<double> operands;
    for (const Node* input : inputs())
        operands.push_back(input->value());
    // Where calculate gives no result, the last value stays.
    setValue(calculate(kind(), operands).value_or(value()));
}

} // namespace quibra
