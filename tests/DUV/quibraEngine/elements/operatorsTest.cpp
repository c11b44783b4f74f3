/*
 * Builds small models of operators, draws or deletes connectors by touch, and checks the inputs,
 * formula text, error log and graph range that follow. Formulas are compared as plain strings:
 * letter() gives an input its own name as its icon, and formulaOf() joins the icons of the terms.
 * deleteElement() goes through selection and button as a user would, so the editor and not the
 * test updates the links.
 */
#include "DUV/quibraEngine/elements/auxiliary.hpp"
#include "DUV/quibraEngine/elements/operators/arithmetic.hpp"
#include "DUV/quibraEngine/elements/operators/graphicalFn.hpp"
#include "DUV/quibraEngine/rules/connecting.hpp"
#include "support/modelTesting.hpp"

namespace quibra {
namespace {

using testing::ElementsAre;
using testing::EndsWith;
using testing::IsEmpty;

// An auxiliary that shows in formulas as its own name.
Sketch letter(std::string_view name) {
    return auxiliary(name).withText("iconKey", name);
}

std::string formulaOf(ModelDriver& app, const std::string& title) {
    std::string text;
    // std::get throws on a term that holds another kind of symbol, so this suits only formulas
    // made up of icons.
    for (const Term& term : app.element<Arithmetic>(title).formula())
        text += std::get<IconSymbol>(term.symbol).iconKey;
    return text;
}

// The first tap selects the element, and the button then deletes the selection. A connector can be
// named too, by its default title, such as "a>-".
void deleteElement(ModelDriver& app, const std::string& title) {
    app.tap(app.pointOn(title));
    app.tap("delete");
}

TEST(Subtraction, KeepsItsFirstSlotOpenForTheNextInput) {
    auto app =
        editing({letter("a"), letter("b"), letter("c"), element(Kind::Subtraction, "-").at(0, 0.1),
                 connector("a", "-"), connector("b", "-")});
    deleteElement(app, "a>-");
    EXPECT_THAT(app.inputsOf("-"), ElementsAre("missing", "b"));
    EXPECT_EQ(formulaOf(app, "-"), "–b");
    EXPECT_TRUE(isSound(app));

    // The open first slot takes c. With both slots full, the later a is turned away, which leaves
    // "c–b".
    app.drawConnector("c", "-");
    app.drawConnector("a", "-");
    EXPECT_EQ(formulaOf(app, "-"), "c–b");

    deleteElement(app, "c");
    deleteElement(app, "b");
    EXPECT_EQ(formulaOf(app, "-"), "");
    EXPECT_NEAR(app.element("-").size().width, 0.07 * 1024, 1e-9);
}

TEST(Operators, TakeAThirdInputOnlyIfTheyAddOrMultiplyAndOneElementInBothSlotsOfTheOthers) {
    for (const Kind kind :
         {Kind::Addition, Kind::Multiplication, Kind::Subtraction, Kind::Division}) {
        auto app = editing({letter("a"), letter("b"), element(kind, "op").at(0, 0.15)});
        app.drawConnector("a", "op");
        app.drawConnector("a", "op");
        app.drawConnector("b", "op");
        const std::vector<std::string> taken{"a", "a", "b"};
        // An operator with ordered inputs stops at {a, a}; the others also take b. The refusal
        // must be silent, so no toast is expected either way.
        EXPECT_EQ(app.inputsOf("op"),
                  std::vector(taken.begin(), taken.end() - (hasOrderedInputs(kind) ? 1 : 0)));
        EXPECT_THAT(app.toasts(), IsEmpty());
        EXPECT_TRUE(isSound(app));
    }
}

TEST(Formula, ShowsNestedOperatorsAndFollowsAChangeDeepInside) {
    auto app = editing({letter("a"), letter("b"), element(Kind::Multiplication, "x"),
                        element(Kind::Division, "/"), element(Kind::Addition, "+"),
                        connector("a", "x"), connector("b", "x"), connector("x", "+"),
                        connector("/", "+"), connector("a", "+")});
    // Terms stand in the order of the connectors, with nested operators in brackets. The division
    // has no inputs and shows as its bare sign, "(/)".
    EXPECT_EQ(formulaOf(app, "+"), "(axb)+(/)+a");
    app.element<Auxiliary>("b").setIconKey("q");
    EXPECT_EQ(formulaOf(app, "+"), "(axq)+(/)+a");
    EXPECT_TRUE(isSound(app));
}

// Each link doubles the text of the one before, so the uncut formula of "40" would hold 2^40
// letters, about 10^12. Neither the formula nor the search for a circle may walk each path through
// the chain separately, or the test would in practice not end.
TEST(Formula, FortyAdditionsEachFedTwiceAreCutShortAndHangNothing) {
    std::vector chain{letter("0")};
    for (int link = 1; link <= 40; ++link) {
        const std::string from = std::to_string(link - 1);
        const std::string to = std::to_string(link);
        chain.push_back(element(Kind::Addition, to).at(0, 0.1 * link));
        chain.push_back(connector(from, to));
        chain.push_back(connector(from, to).withText("title", "again " + to));
    }
    auto app = editing(chain);
    EXPECT_THAT(formulaOf(app, "40"), EndsWith("…"));
    app.element<Auxiliary>("0").setIconKey("q");
    EXPECT_EQ(formulaOf(app, "2"), "(q+q)+(q+q)");
    EXPECT_EQ(connectVerdict(app.element("40"), app.element("0")).answer,
              ConnectVerdict<Node*>::Circular);
}

TEST(Health, AnOperatorNeedsTwoInputsAndTheMarkGoesWhenItHasThem) {
    auto app = editing({auxiliary("a"), element(Kind::Addition, "+"), connector("a", "+")});
    const Node& sum = app.element("+");
    // A second failed check must not log the same message again.
    for (int check = 0; check < 2; ++check) {
        app.tap("play");
        EXPECT_EQ(app.toast(), "Can't simulate! The model needs to be fixed.");
        EXPECT_TRUE(app.shows("playRed"));
        EXPECT_THAT(sum.errorLog(), ElementsAre("I need two inputs to do my job.")) << check;
    }
    app.drawConnector("a", "+");
    EXPECT_FALSE(app.shows("playRed"));
    EXPECT_THAT(sum.errorLog(), IsEmpty());
}

TEST(GraphicalFn, TakesItsRangeFromItsInputAndGivesItBack) {
    // A plain input gives a range from 0 to twice its value, so -5 gives 0 to -10. For 0 that
    // range would be empty, and the model's start and stop times, 3 and 50, stay. A slider gives
    // its own limits.
    const struct {
        Sketch input;
        double xMin, xMax;
    } cases[] = {{auxiliary("in", -5), 0, -10},
                 {auxiliary("in", 0), 3, 50},
                 {element(Kind::Slider, "in").with("minValue", 2).with("maxValue", 8), 2, 8}};
    for (const auto& [input, xMin, xMax] : cases) {
        auto app = editing({input, element(Kind::GraphicalFn, "f")},
                           Sketch().with("_startTime", 3).with("_stopTime", 50));
        // A reference, so the checks below read the curve as it is after each edit.
        const GraphicalFnRecord& curve = app.element<GraphicalFn>("f").curve();
        app.drawConnector("in", "f");
        EXPECT_EQ(std::pair(curve.xMin, curve.xMax), std::pair(xMin, xMax));
        deleteElement(app, "in");
        EXPECT_EQ(std::tuple(curve.xMin, curve.xMax, curve.xAxisTitle), std::tuple(3, 50, "Time"));
    }
}

} // namespace
} // namespace quibra
