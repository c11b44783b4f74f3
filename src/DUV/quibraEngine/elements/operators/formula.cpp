/*
 * Turns the inputs of an arithmetic operator into a flat list of terms and draws that list as a
 * row. formulaOf walks the slots, going into each arithmetic input, and cuts the list to the
 * limit. The list can be compared with the last one, so drawFormula need only run after a change.
 * It empties the group before drawing.
 */
#include "DUV/quibraEngine/elements/operators/formula.hpp"

#include "DUV/quibraEngine/elements/operators/arithmetic.hpp"
#include "modules/fontawesome.hpp"
#include "platform/display/image.hpp"

namespace quibra {
namespace {

constexpr std::size_t termLimit = 36;
constexpr double symbolHeight = 0.7;
constexpr double bracketHeight = 0.6;
constexpr double glyphHeight = 0.5;

// Every level adds a bracket, so the limit bounds the depth as well as the work.
void appendTerms(const Node& arithmetic, std::vector<Term>& terms) {
    const std::vector<Node*>& slots = arithmetic.factors();
    const Term glyph{arithmetic.symbolForOperator(), glyphHeight};
    // Going just past the limit is enough to tell formulaOf that it must cut. The brackets and
    // glyphs still added on the way out are cut there too.
    for (std::size_t slot = 0; slot < slots.size() && terms.size() <= termLimit; ++slot) {
        // An empty first slot still gets its glyph: [null, B] in a subtraction reads as the minus
        // sign and B.
        if (slot > 0)
            terms.push_back(glyph);
        // For (A + B) × C this gives seven terms: the bracket, A, the plus, B, the bracket, the
        // times sign and C.
        if (dynamic_cast<const Arithmetic*>(slots[slot])) {
            terms.push_back({IconSymbol{"("}, bracketHeight});
            appendTerms(*slots[slot], terms);
            terms.push_back({IconSymbol{")"}, bracketHeight});
        } else if (slots[slot]) {
            terms.push_back({slots[slot]->symbolForOperator(), symbolHeight});
        }
    }
    // One input alone is followed by the glyph, as in "A +", which shows that another is expected.
    // A nested operator without inputs shows just its glyph in brackets.
    if (slots.size() < 2)
        terms.push_back(glyph);
}

DisplayObject& draw(Group& group, const IconSymbol& icon, double height) {
    Text& text = fontawesome::getIcon(group, icon.iconKey, height, icon.color);
    text.setRotation(fontawesome::getIconRotation(icon.iconKey));
    return text;
}

DisplayObject& draw(Group& group, const PictureSymbol& picture, double height) {
    // A sliver of a pipe must not stretch the pill across the canvas.
    constexpr double widest = 20;
    auto& image = group.add<Image>(picture.path);
    image.fitHeight(height);
    // Proportions of 300 by 5 would be 60 times as wide as high; capped at 20, a height of 14
    // gives a width of 280. Without a height there is no ratio to apply.
    if (const Size shape = picture.proportions; shape.height > 0)
        image.setSize({std::min(shape.width / shape.height, widest) * height, height});
    image.setScale(picture.mirror);
    return image;
}

} // namespace

std::vector<Term> formulaOf(const Node& arithmetic) {
    std::vector<Term> terms;
    if (!arithmetic.factors().empty())
        appendTerms(arithmetic, terms);
    if (terms.size() > termLimit) {
        // Leaves 36 terms, and the "…" makes 37.
        terms.erase(terms.begin() + termLimit, terms.end());
        terms.push_back({IconSymbol{"…"}, glyphHeight});
    }
    return terms;
}

double drawFormula(Group& group, const std::vector<Term>& terms, double pillHeight,
                   double spacing) {
    group.removeChildren();
    // Starts one spacing to the left, so the first term lands at 0. Widths of 20, 10 and 20 with a
    // spacing of 5 end at 20, 35 and 60, and the group then moves to -30. Without terms the result
    // is negative and is no width.
    double right = -spacing;
    for (const Term& term : terms) {
        // Both overloads are brought to one pointer type, as std::visit needs the same return type
        // for every symbol.
        const auto drawn = [&](const auto& symbol) {
            return &draw(group, symbol, term.height * pillHeight);
        };
        DisplayObject* object = std::visit(drawn, term.symbol);
        object->place(anchors::left, {right + spacing, 0});
        right = object->bounds().right;
    }
    group.setX(-right / 2);
    return right;
}

} // namespace quibra
