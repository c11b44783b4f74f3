// The formula in an arithmetic operator's pill: the symbols of its inputs with its glyph between
// them, and in brackets the formula of each arithmetic operator that feeds it.
#pragma once

#include "DUV/quibraEngine/elements/symbol.hpp"

#include <vector>

namespace quibra {

class Group;
class Node;

struct Term {
    Symbol symbol;
    double height; // as a share of the pill's

    bool operator==(const Term&) const = default;
};

// Empty without inputs. Past a few dozen terms it is cut short with "…".
std::vector<Term> formulaOf(const Node& arithmetic);

// Lays the terms out side by side, centred on the group's origin, and returns their width.
double drawFormula(Group& group, const std::vector<Term>& terms, double pillHeight, double spacing);

} // namespace quibra
