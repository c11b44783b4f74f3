// What all operators are: a white pill that computes a value from its inputs.
#pragma once

#include "DUV/quibraEngine/elements/node.hpp"

namespace quibra {

class Rect;

class Operator : public Node {
public:
    Size size() const override;
    Point getConnectorPoint(double angle) const override;
    Symbol symbolForOperator() const override;

    bool showTitle() const { return node().showTitle; }
    void setShowTitle(bool show);

    void showHandles() override;
    void hideHandles() override;

protected:
    Operator(const NodeContext& context, const ElementRecord& record, OperatorRecord pill);

    Rect& pill() const { return pill_; }
    // The glyph that shows while there is no formula.
    Text& operatorSymbol() const { return operatorSymbol_; }

    Point titlePosition() const override;

private:
    Rect& pill_;
    Text& operatorSymbol_;
    Text& titleText_;
};

} // namespace quibra
