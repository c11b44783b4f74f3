// Addition, subtraction, multiplication and division. The pill shows the formula and grows with it.
#pragma once

#include "DUV/quibraEngine/elements/operators/formula.hpp"
#include "DUV/quibraEngine/elements/operators/operatorElement.hpp"

namespace quibra {

class Arithmetic : public Operator {
public:
    Arithmetic(const NodeContext& context, EditEvents& events, const ElementRecord& record);

    ElementRecord getElementData() const override { return withOwn(record_); }
    Polarity calcPolarity(const Node& origin) const override;
    void drawSymbols() override;
    const std::vector<Term>& formula() const { return formula_; }

    // It needs two inputs to do its job, and logs it when it has fewer.
    bool checkHealth() override;
    void update() override;

protected:
    void factorsChanged() override;
    void unlink() override;

private:
    bool hasTwoInputs() const { return factors().size() >= 2 && factors().front(); }
    void outline(Color color);

    EditEvents& events_;
    OperatorRecord record_;
    Group& symbolGroup_;
    std::vector<Term> formula_;
};

} // namespace quibra
