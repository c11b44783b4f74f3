/*
 * Drives the whole app by taps, drags and waits to check the graph panel beside the model and the
 * expanded graph that a double tap opens from it. Most tests start from the same small tank model,
 * run it, open the panel and then look for named display objects, read their text or sample
 * pixels. The panel slides in and out, so a test has to let time pass before it relies on where
 * things are.
 */
#include "platform/display/shapes.hpp"
#include "support/pixels.hpp"
#include "support/runs.hpp"

namespace quibra {
namespace {

using namespace testing;

// The panel takes the right 30% of a screen 1024 wide, so the model keeps what lies left of this
// x.
constexpr double panelEdge = 0.7 * 1024;

// The tap lets in 3 per unit of time, so the tank holds three times the time. The negative
// auxiliary gives one graph an axis below zero, and the pure blue liquid is the colour looked for
// in the tank's graph.
ModelDriver fillingTank() {
    return editing({auxiliary("rate", 3), auxiliary("debt", -3), element(Kind::Slider, "slider"),
                    pipe("tap").to("tank"),
                    container("tank").withJson("liquidColor", "[0, 0, 1, 1]"),
                    connector("rate", "tap")});
}

void openGraphs(ModelDriver& app) {
    app.tap("graph");
    app.wait(300ms);
}

// Gives an empty string both when the lookup yields nothing and when the object isn't a Text, so a
// match with a non-empty string also proves that the text is there.
std::string textOf(ModelDriver& app, std::string_view name) {
    const auto* text = dynamic_cast<const Text*>(app.find(name));
    return text ? text->text() : "";
}

// False when there is no plotLine as well as when its group holds no pieces.
bool showsLine(ModelDriver& app) {
    const auto* plotLine = dynamic_cast<const Group*>(app.find("plotLine"));
    return plotLine && !plotLine->children().empty();
}

TEST(GraphPanel, PlotsContainersThenPipesThenAuxiliariesAsTheRunGoes) {
    auto app = fillingTank();
    app.tap("play");
    openGraphs(app);
    std::vector<std::string> titles;
    for (const GraphObject* graph : app.app().graphManager.graphList())
        titles.push_back(graph->series().titleString);
    EXPECT_THAT(titles, ElementsAre("tank", "tap", "rate", "debt"));

    // At time 50 the tank holds 150, on an axis that goes up to 200.
    app.waitForTime(51);
    const Box graph = app.find("graph of tank")->contentBounds();
    // Both insets are shares of the width, the vertical one too.
    const Box axes = graph.widened(-0.04 * graph.width(), -0.1 * graph.width());
    // Half way along is time 50, and 150 of 200 lies a quarter down from the top.
    EXPECT_THAT(app.stage().sampleColor(axes.at({0.5, 0.25})), LooksLike(Color{0, 0, 1}));
    // The line would pass here at time 60 with 180, but the run has only just passed 51, so the
    // paper is still blank.
    EXPECT_THAT(app.stage().sampleColor(axes.at({0.6, 0.1})), LooksLike(colors::white));
    EXPECT_TRUE(app.shows("200"));

    // The graph of debt, whose axis runs from -4 to 0.01, is below the visible part until the drag
    // scrolls to it.
    EXPECT_FALSE(app.shows("-4"));
    app.drag({900, 700}, {900, 100});
    EXPECT_TRUE(app.shows("zeroLabel") && app.shows("-4") && app.shows("0.01"));
}

TEST(GraphPanel, MakesRoomForItselfAndGivesItBack) {
    auto app = fillingTank();
    app.playToEnd();
    const View fitted = app.canvas().view().current();
    // Either closer must undo everything, so the second round starts from the same state as the
    // first. Here "back" closes the panel and doesn't leave the model.
    for (const char* closer : {"chevron", "back"}) {
        openGraphs(app);
        EXPECT_LT(app.canvas().visualsGroup().contentBounds().right, panelEdge);
        // The play button moves to the middle of the remaining width, half of 0.7.
        EXPECT_NEAR(app.centreOf("play").x, 0.35 * 1024, 1e-6);
        EXPECT_NEAR(app.find("chevron")->contentBounds().right, panelEdge, 1e-6);
        EXPECT_FALSE(app.shows("graph") || app.shows("fit"));
        app.tap(closer);
        app.wait(300ms);
        EXPECT_FALSE(app.shows("graphPanel") || app.shows("chevron"));
        EXPECT_EQ(app.canvas().view().current(), fitted);
        EXPECT_EQ(app.centreOf("play").x, 512);
    }
}

// Only a view that is still the fitted one is refitted for the panel; one that the user has
// pinched stays as it is, both on opening and on closing.
TEST(GraphPanel, LeavesAZoomedViewAlone) {
    auto app = fillingTank();
    app.playToEnd();
    app.pinch({512, 700}, 2);
    const View zoomed = app.canvas().view().current();
    openGraphs(app);
    EXPECT_EQ(app.canvas().view().current(), zoomed);
    app.tap("chevron");
    EXPECT_EQ(app.canvas().view().current(), zoomed);
}

TEST(GraphPanel, ScrollsToTheWholeOfItsLastGraph) {
    std::vector<Sketch> many;
    for (int number = 1; number <= 20; ++number)
        many.push_back(auxiliary(std::to_string(number)));
    auto app = editing(many);
    app.tap("play");
    openGraphs(app);
    // Eight drags of 700 each ask for far more than one screen, so scrolling has to end with the
    // last graph fully in view.
    for (int drag = 0; drag < 8; ++drag)
        app.drag({900, 750}, {900, 50});
    app.wait(2s);
    EXPECT_LT(app.app().graphManager.graphList().back()->contentBounds().bottom, 768);
}

TEST(GraphPanel, LeavesALineOfFourThousandPointsToTheExpandedGraph) {
    // Far too wide for either title, so both are cut, the expanded one later since it has more
    // room.
    const std::string title(200, 'w');
    auto app = editing({auxiliary(title)}, steps(4010));
    app.tap("play");
    app.waitForTime(3950);
    openGraphs(app);
    app.waitForTime(3998);
    EXPECT_TRUE(showsLine(app));
    // Counting the value at time 0, time 3999 brings the four-thousandth point, with which the
    // small graph drops its line.
    app.waitForTime(3999);
    EXPECT_FALSE(showsLine(app));

    app.wait(1s);
    app.doubleTap(app.centreOf("graph of " + title));
    EXPECT_TRUE(showsLine(app));
    EXPECT_THAT(textOf(app, "graphTitle"), EndsWith("w..."));
    EXPECT_THAT(textOf(app, "expandedTitle"), EndsWith("w..."));
    EXPECT_GT(textOf(app, "expandedTitle").size(), textOf(app, "graphTitle").size());
}

TEST(ExpandedGraph, OpensOnADoubleTapWhilePausedAndFollowsSingleTaps) {
    auto app = fillingTank();
    app.tap("play");
    openGraphs(app);
    // The run is still going, so this double tap must do nothing; the single tap after the pause
    // mustn't open the graph either.
    app.doubleTap(app.centreOf("graph of tank"));
    app.tap("pause");
    app.tap("graph of tank");
    EXPECT_FALSE(app.shows("expandedGraph"));

    app.doubleTap(app.centreOf("graph of tank"));
    EXPECT_EQ(textOf(app, "expandedTitle"), "tank");
    app.tap("graph of tap");
    EXPECT_EQ(textOf(app, "expandedTitle"), "tap");
    // With the graph expanded, the play button must not resume the run.
    app.tap("play");
    EXPECT_EQ(app.simulation().state(), RunState::Paused);
    app.tap("close");
    EXPECT_FALSE(app.shows("expandedGraph"));
}

TEST(ExpandedGraph, ReadsOutTheValueUnderAFinger) {
    auto app = fillingTank();
    app.tap("play");
    openGraphs(app);
    app.waitForTime(55);
    app.tap("pause");
    app.doubleTap(app.centreOf("graph of tank"));
    const Box plot = app.find("plotArea")->contentBounds();

    // 0.505 is time 50.5, which reads the step at 50. The marker stays under the finger's x but
    // takes the height of the value.
    app.press(plot.at({0.505, 0.9}));
    EXPECT_EQ(textOf(app, "readOut"), "value: 150 \t\ttime: 50");
    EXPECT_THAT(app.centreOf("marker"), IsAt(plot.at({0.505, 0.25})));
    // Time 80 hasn't been reached by the run, so there is nothing to read.
    app.slide(plot.at({0.8, 0.9}));
    EXPECT_FALSE(app.shows("readOut") || app.shows("marker"));
    // Far outside the plot, a finger still reads the nearest end of the axis, here time 0.
    app.slide({2, 2});
    EXPECT_EQ(textOf(app, "readOut"), "value: 0 \t\ttime: 0");
    app.cancel();
    EXPECT_FALSE(app.shows("readOut") || app.shows("marker"));
    app.tap("close");
    EXPECT_FALSE(app.shows("expandedGraph"));
}

TEST(ExpandedGraph, CanBeClosedOnAVeryWideScreen) {
    auto app = editing({auxiliary("a")}, steps(3), {.rig = {.screen = {1280, 400}}});
    app.playToEnd();
    openGraphs(app);
    app.doubleTap(app.centreOf("graph of a"));
    EXPECT_GT(app.centreOf("close").y, 0);
}

TEST(ExpandedGraph, IsNotOpenedFromAPanelThatIsLeaving) {
    auto app = fillingTank();
    app.playToEnd();
    openGraphs(app);
    app.press(app.centreOf("chevron"));
    app.release();
    // No wait comes after the release, so this lands on the panel while it is still sliding out.
    app.doubleTap({1000, 150});
    EXPECT_FALSE(app.shows("expandedGraph"));
}

// The step turns the product from -1e308 into -9e308 at time 50, which is beyond a double and
// becomes -inf.
TEST(ExpandedGraph, SurvivesValuesBeyondAllBoundsAndTheLossOfItsModel) {
    auto app = editing({auxiliary("result"), auxiliary("huge", -1e308),
                        element(Kind::Step, "step")
                            .with("startValue", 1)
                            .with("stepHeight", 9)
                            .with("stepTime", 50),
                        element(Kind::Multiplication, "x"), connector("huge", "x"),
                        connector("step", "x"), connector("x", "result")});
    app.playToEnd();
    openGraphs(app);
    // The panel outlives the model here: opening and drawing a graph must not reach into the
    // deleted elements. There is nothing to compare; getting through is the check.
    app.engine().deleteModel();
    app.doubleTap(app.centreOf("graph of result"));
    app.render();

    app.tap("back");
    app.goBack();
    app.open();
    app.playToEnd();
    openGraphs(app);
    app.doubleTap(app.centreOf("graph of result"));
    const Box plot = app.find("plotArea")->contentBounds();
    app.press(plot.at({0.205, 0.5}));
    EXPECT_EQ(textOf(app, "readOut"), "value: -1e+308 \t\ttime: 20");
    // The axis ends at the value itself, so the marker sits on the bottom edge.
    EXPECT_THAT(app.centreOf("marker"), IsAt(plot.at({0.205, 1})));
    app.slide(plot.at({0.705, 0.5}));
    EXPECT_EQ(textOf(app, "readOut"), "value: -inf \t\ttime: 70");
    // An infinite value can be told in words but has no height to mark.
    EXPECT_FALSE(app.shows("marker"));
    app.render();
}

} // namespace
} // namespace quibra
