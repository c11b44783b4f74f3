// Containers and pipes under the finger.
#include "DUV/quibraEngine/elements/container/container.hpp"
#include "DUV/quibraEngine/elements/pipe/pipe.hpp"
#include "support/modelTesting.hpp"
#include "support/runs.hpp"

#include <nlohmann/json.hpp>

namespace quibra {
namespace {

using testing::ElementsAre;
using testing::IsEmpty;

// The distances are in model units.
void dragBy(ModelDriver& app, Point screen, Point offset) {
    // The start is a screen point but the offset isn't, so only the offset is scaled: at scale 2,
    // an offset of 40 moves the finger by 80.
    app.drag(screen, screen + offset * app.canvas().view().current().scale);
}

void dragBy(ModelDriver& app, const std::string& title, Point offset) {
    dragBy(app, app.pointOn(title), offset);
}

// The tap selects the vessel, since its handle has to be on screen before centreOf() can find it.
// The size changes about the centre, so an offset of 30 away from it adds 60 to the width, and one
// that crosses it turns the vessel over.
void resizeBy(ModelDriver& app, const std::string& title, Point offset) {
    app.tap(app.pointOn(title));
    dragBy(app, app.centreOf("handle"), offset);
}

// As "source>sink".
std::string endsOf(ModelDriver& app, const std::string& title = "p") {
    // Read from the element's data record and not from the pipe's own links. An end without a tank
    // gives an empty string, so a loose pipe reads ">".
    const auto record = std::get<PipeRecord>(app.element(title).getElementData().own);
    return record.source.value_or("") + '>' + record.sink.value_or("");
}

Box boxOf(ModelDriver& app, const std::string& title) {
    return app.element<Vessel>(title).box();
}

Sketch smallTank(std::string_view title, double xF) {
    return container(title).sized(0.2, 0.25).at(xF, 0);
}

// How far a new pipe reaches into the tank that it attaches to.
const double seatedDepth = 1024 * (0.008 + 0.015 * 0.18);

TEST(Pipe, AttachesWhereItMeetsAWallAndStaysThereForTheRestOfTheTouch) {
    auto app =
        editing({smallTank("tank", 0), pipe("in").at(-0.3, -0.05), pipe("out").at(0.3, 0.1)});
    const double height = app.element("in").position().y;
    // 300 would carry the pipe's centre almost to the middle of the tank, from -307.2 to -7.2. The
    // attached pipe stays at the wall instead, with its end the seated depth, about 10.96, inside.
    dragBy(app, "in", {300, 0});
    dragBy(app, "out", {-300, 0});
    EXPECT_EQ(endsOf(app, "in"), ">tank");
    EXPECT_EQ(endsOf(app, "out"), "tank>");

    const Box tank = boxOf(app, "tank");
    EXPECT_NEAR(boxOf(app, "in").right, tank.left + seatedDepth, 1e-6);
    EXPECT_NEAR(app.element("in").position().y, height, 1e-6);
    EXPECT_NEAR(boxOf(app, "out").left, tank.right - seatedDepth, 1e-6);
    EXPECT_NEAR(boxOf(app, "out").bottom, tank.bottom, 1e-6) << "raised to the floor";
    EXPECT_TRUE(isSound(app));
}

TEST(Pipe, AnAttachByTheVeryLastMoveIsInThatGesturesSnapshot) {
    // The connector from tank to pipe makes the attachment close a loop, which is what raises the
    // toast.
    auto app = editing({smallTank("tank", 0), pipe("p").at(-0.3, 0), connector("tank", "p")});
    app.press(app.pointOn("p"));
    // One single move, so no later move can record the attachment.
    app.move(app.onScreen(boxOf(app, "tank").at(anchors::left)));
    app.release();
    app.wait(200ms);
    EXPECT_THAT(app.toasts(), ElementsAre("Feedback loop created."));
    app.engine().undo();
    EXPECT_EQ(endsOf(app), ">");
    app.engine().redo();
    EXPECT_EQ(endsOf(app), ">tank");
}

TEST(Pipe, AnAttachIsInASnapshotAlsoIfTheFingerGoesBackToItsStart) {
    auto app = editing({smallTank("tank", 0), pipe("p").at(-0.3, 0)});
    const Point start = app.pointOn("p");
    app.press(start);
    app.slide(app.pointOn("tank"));
    // The finger has moved nowhere in sum, so comparing its start and end alone would miss the
    // change. The attachment made on the way holds for the rest of the touch.
    app.slide(start);
    app.release();
    EXPECT_EQ(endsOf(app), ">tank");
    app.engine().undo();
    EXPECT_EQ(endsOf(app), ">");
}

TEST(Pipe, AFormulaThatShowsItWidensWhenItsTanksMoveApart) {
    auto app = editing({smallTank("a", -0.2), smallTank("b", 0.2), pipe("p").from("a").to("b"),
                        element(Kind::Addition, "+"), connector("p", "+")});
    const double before = app.element("+").size().width;
    dragBy(app, "b", {150, 0});
    EXPECT_GT(app.element("+").size().width, before + 10);
    EXPECT_TRUE(isSound(app));
}

TEST(Pipe, StretchedOntoASecondTankItSpansTheGapAndKeepsThatWidthUntilItLetsGo) {
    auto app = editing({smallTank("a", -0.3), smallTank("b", 0.3), pipe("p").from("a")});
    resizeBy(app, "p", {250, 0});
    EXPECT_EQ(endsOf(app), "a>b");
    // The centres are 0.6 apart, and 0.47 of a tank's width of 0.2 is taken off at both ends,
    // leaving 0.412 × 1024 = 421.9. The factor 1.05 makes the pipe overlap the walls: about 443.
    const double span = 1.05 * 1024 * (0.6 - 2 * 0.47 * 0.2);
    EXPECT_NEAR(boxOf(app, "p").width(), span, 1e-6);

    // Attached at both ends, the pipe ignores the 400 and takes just the height: 20 inwards on
    // both sides leaves 102.4 - 40 = 62.4.
    resizeBy(app, "p", {-400, 20});
    EXPECT_EQ(endsOf(app), "a>b");
    EXPECT_NEAR(boxOf(app, "p").width(), span, 1e-6);
    EXPECT_NEAR(boxOf(app, "p").height(), 102.4 - 40, 1e-6);

    dragBy(app, "p", {0, -250});
    EXPECT_EQ(endsOf(app), ">");
    EXPECT_THAT(app.element<Container>("a").outflows(), IsEmpty());
    resizeBy(app, "p", {-50, 0});
    EXPECT_NEAR(boxOf(app, "p").width(), span - 100, 1e-6);
    EXPECT_TRUE(isSound(app));
}

TEST(Pipe, SlidAlongItsWallsItLetsGoAndAttachesAgainWhereItIsDropped) {
    auto app = editing({smallTank("a", -0.3), smallTank("b", 0.3),
                        pipe("p").from("a").to("b").at(0, 0).sized(0.44, 0.1)});
    const Point start = app.pointOn("p");
    app.press(start);
    // Going 40 along the walls loosens both ends while the finger is still down; the release looks
    // for walls anew at the new height.
    app.slide(start + Point{0, 40});
    EXPECT_EQ(endsOf(app), ">");
    app.release();
    EXPECT_EQ(endsOf(app), "a>b");
    EXPECT_NEAR(app.pointOn("p").y, start.y + 40, 1e-6);
}

// The file as saved: each tank's title with its inflows and outflows, as "in>tank>out".
std::vector<std::string> savedFlows(ModelDriver& app) {
    std::vector<std::string> flows;
    // The const operator[] needs its key to be there, so each record must have an "elementClass"
    // and each container a "title"; value() covers a missing list with an empty array.
    const Json document = Json::parse(app.savedText());
    for (const Json& record : document["_elements"]) {
        if (record["elementClass"] != "container")
            continue;
        const auto titles = [&](const char* key) {
            std::string joined;
            for (const Json& title : record.value(key, Json::array()))
                joined += title.get<std::string>();
            return joined;
        };
        flows.push_back(titles("inflows") + '>' + record["title"].get<std::string>() + '>' +
                        titles("outflows"));
    }
    return flows;
}

// A new pipe flows to the right, so it fills a tank whose left wall it lies across and drains one
// whose right wall it lies across; across the gap between two tanks it joins them.
TEST(Pipe, DroppedFromThePanelAcrossAWallItAttachesAsItDoesWhenDraggedThere) {
    struct Case {
        std::vector<Sketch> tanks;
        std::string tank;
        Point anchor;
        std::string ends;
        std::vector<std::string> flows;
    };
    // In the last case 1.15 across a's box is the middle of the gap: a's left wall is at -0.23,
    // and -0.23 + 1.15 × 0.2 = 0. Tanks to be drained start with 10, so that there is something to
    // lose.
    const std::vector<Case> cases{
        {{smallTank("t", 0)}, "t", anchors::left, ">t", {"pipe 1>t>"}},
        {{smallTank("t", 0).with("_initValue", 10)}, "t", anchors::right, "t>", {">t>pipe 1"}},
        {{smallTank("a", -0.13).with("_initValue", 10), smallTank("b", 0.13)},
         "a",
         {1.15, 0.5},
         "a>b",
         {">a>pipe 1", "pipe 1>b>"}},
    };
    for (const Case& c : cases) {
        auto app = editing(c.tanks, steps(4));
        std::map<std::string, double> before;
        for (const char* title : {"t", "a", "b"})
            if (app.has(title))
                before[title] = app.element(title).value();
        app.drop("pipeTool", app.onScreen(boxOf(app, c.tank).at(c.anchor)));
        EXPECT_EQ(endsOf(app, "pipe 1"), c.ends) << c.ends;
        EXPECT_TRUE(isSound(app));

        app.playToEnd();
        EXPECT_EQ(savedFlows(app), c.flows) << c.ends;
        for (const auto& [title, amount] : before)
            EXPECT_NE(app.element(title).value(), amount) << c.ends << ' ' << title;
    }
}

// Undo and redo build the model again from its record.
TEST(Pipe, ATanksPipesKeepTheOrderInWhichTheyAttachedInItsFile) {
    auto app = editing({smallTank("t", 0), pipe("p").at(-0.3, -0.05), pipe("q").at(-0.3, 0.05),
                        pipe("r").at(0.3, 0)});
    // q attaches before p although p comes first in the model, so "qp" can only come from the
    // order of attaching.
    dragBy(app, "q", {300, 0});
    dragBy(app, "r", {-300, 0});
    dragBy(app, "p", {300, 0});
    // Edits are saved every ten seconds.
    app.wait(10s);
    EXPECT_THAT(savedFlows(app), ElementsAre("qp>t>r"));
    app.engine().undo();
    app.engine().redo();
    app.wait(10s);
    EXPECT_THAT(savedFlows(app), ElementsAre("qp>t>r"));
    EXPECT_TRUE(isSound(app));
}

// Two tanks that overlap, and a pipe dropped across both of their left walls: the tank whose walls
// were put up last, on opening the model or when it was last moved, takes the pipe.
TEST(Pipe, DroppedAcrossTwoTanksOnOneSideItFillsTheOneMovedLast) {
    for (const bool moveFirst : {false, true}) {
        auto app = editing({smallTank("a", 0), smallTank("b", 0.03)});
        if (moveFirst) {
            // 0.06 of a's width is 12.3 from its left wall, short of b's wall at 30.7, so the
            // finger takes a and not b. The point is worked out anew for the second drag because a
            // has moved by then.
            const auto onA = [&app] { return app.onScreen(boxOf(app, "a").at({0.06, 0.5})); };
            dragBy(app, onA(), {0, 30});
            // Back where it was: the two cases differ in the order of the walls and not in their
            // places.
            dragBy(app, onA(), {0, -30});
        }
        app.drop("pipeTool", app.onScreen(boxOf(app, "a").at({0.05, 0.5})));
        EXPECT_EQ(endsOf(app, "pipe 1"), moveFirst ? ">a" : ">b");
        EXPECT_TRUE(isSound(app));
    }
}

TEST(Pipe, IsTakenHoldOfByATankThatComesToRestAcrossIt) {
    enum class Way { Dropped, Dragged, Resized };
    for (const Way way : {Way::Dropped, Way::Dragged, Way::Resized}) {
        auto app = editing({pipe("p", 3).at(-0.2, 0.1), smallTank("t", 0.35)}, steps(4));
        const Box pipe = boxOf(app, "p");
        // Where the tank's left wall comes to rest: well inside the pipe's outlet.
        const double wall = pipe.right - 40;
        std::string tank = "t";
        if (way == Way::Dropped) {
            app.drop("containerTool", app.onScreen({wall + 180, pipe.centre().y - 40}));
            tank = "container 1";
        } else if (way == Way::Dragged) {
            dragBy(app, "t", {wall - boxOf(app, "t").left, 0});
        } else {
            dragBy(app, "t", {wall - boxOf(app, "t").left + 60, 0});
            // The handle widens the tank about its centre.
            resizeBy(app, "t", {60, 0});
        }
        ASSERT_LT(boxOf(app, tank).left, pipe.right - 20) << tank;
        EXPECT_EQ(endsOf(app), ">" + tank) << tank;
        EXPECT_TRUE(isSound(app));
        // A single undo must loosen the pipe and a single redo attach it, so the attachment
        // belongs to the tank's own gesture. A dropped tank is gone in between; its value is read
        // only after the redo.
        app.engine().undo();
        EXPECT_EQ(endsOf(app), ">") << tank;
        app.engine().redo();
        EXPECT_EQ(endsOf(app), ">" + tank) << tank;

        const double before = app.element(tank).value();
        app.playToEnd();
        EXPECT_THAT(savedFlows(app), testing::Contains("p>" + tank + ">")) << tank;
        // The pipe carries 3 a step and the run has 4 steps, so 12 arrive.
        EXPECT_EQ(app.element(tank).value(), before + 12) << tank;
    }
}

TEST(Pipe, HeldAtOneEndIsTakenHoldOfAtTheOtherByATankThatComesToRestAcrossIt) {
    auto app = editing({smallTank("a", -0.35), smallTank("b", 0.3), pipe("p").to("b")});
    dragBy(app, "a", {boxOf(app, "p").left + 30 - boxOf(app, "a").right, 0});
    EXPECT_EQ(endsOf(app), "a>b");
    EXPECT_TRUE(isSound(app));
}

TEST(Pipe, FlippedItKeepsItsTankInTheOtherRoleAlsoAfterAnUndo) {
    auto app = editing({smallTank("tank", -0.1), pipe("p").from("tank")});
    // The handle crosses the pipe's centre, which turns the flow round: the pipe stays on the
    // tank's right wall, but the tank is now its sink.
    resizeBy(app, "p", {-184.32, 0});
    EXPECT_EQ(endsOf(app), ">tank");
    EXPECT_NEAR(boxOf(app, "p").left, boxOf(app, "tank").right - seatedDepth, 1e-6);
    EXPECT_TRUE(isSound(app));

    app.engine().undo();
    app.engine().redo();
    resizeBy(app, "p", {0, 10});
    EXPECT_EQ(endsOf(app), ">tank");
}

TEST(Pipe, GivenAnotherSinkItLeavesTheOldOnesList) {
    auto app = editing({smallTank("old", -0.3), smallTank("new", 0.3), pipe("p").to("old")});
    // Called directly, without a gesture: setSink() itself has to strike the pipe off the old
    // tank's inflows.
    app.element<Pipe>("p").setSink(&app.element<Container>("new"));
    EXPECT_THAT(app.element<Container>("old").inflows(), IsEmpty());
    EXPECT_TRUE(isSound(app));
}

TEST(Container, TakesItsPipesAlongFromWhereTheyLieAndKeepsThemOnItsWallsWhenResized) {
    auto app = editing(
        {smallTank("tank", 0), pipe("in").to("tank").at(-0.19, 0.03), pipe("out").from("tank")});
    const Point before = app.element("in").position();
    dragBy(app, "tank", {40, -30});
    // The pipe was placed by its coordinates and not seated by a drag. Moving the tank must shift
    // it by the same offset and not seat it anew.
    EXPECT_THAT(app.element("in").position(), IsAt(before + Point{40, -30}));

    resizeBy(app, "tank", {30, -20});
    EXPECT_NEAR(boxOf(app, "tank").width(), 204.8 + 60, 1e-6);
    EXPECT_NEAR(boxOf(app, "out").left, boxOf(app, "tank").right - seatedDepth, 5);
    EXPECT_TRUE(isSound(app));
}

TEST(Container, StretchesAPipeToAnotherButWontPullItOffThatOnesWall) {
    auto app = editing({smallTank("a", -0.25), smallTank("b", 0.25), pipe("p").from("a").to("b")});
    dragBy(app, "a", {-50, 0});
    // The gap grows by 50, from 0.312 × 1024 = 319.5 to 369.5, and the overlap factor 1.05 gives
    // 388.
    EXPECT_NEAR(boxOf(app, "p").width(), 1.05 * (1024 * (0.5 - 2 * 0.47 * 0.2) + 50), 1e-6);

    const double height = app.element("b").position().y;
    dragBy(app, "b", {0, -300});
    // The drag goes in steps of 15, and the last that keeps within 95% of the other is the fourth.
    EXPECT_NEAR(app.element("b").position().y, height - 60, 1e-6);
    // The pipe follows the tank that moves, by 4 × 15 = 60; the remaining moves of the 300 are
    // refused, so neither end comes loose.
    EXPECT_NEAR(app.element("p").position().y, height - 60, 1e-6);
    EXPECT_EQ(endsOf(app), "a>b");
}

TEST(Container, ShrunkToNothingOrTurnedOverItStaysSound) {
    auto app = editing({smallTank("tank", 0), pipe("p").from("tank")});
    app.tap(app.pointOn("tank"));
    app.press(app.centreOf("handle"));
    app.slide(app.pointOn("tank"));
    EXPECT_GT(boxOf(app, "tank").width(), 0);
    app.slide(app.pointOn("tank") + Point{-80, 90});
    app.release();
    // Hides the handle, which is what puts its corner into the record; the optionals read below
    // must be set before they are dereferenced.
    app.tap({512, 700});
    const NodeRecord record = app.element("tank").getElementData().node;
    EXPECT_EQ(std::pair(record.xDir, record.yDir), std::pair(-1, -1));
    // The handle ended 80 left of the centre and 90 below it, so its corner is -1 across and 1
    // down.
    EXPECT_EQ(std::pair(*record.handleXDir, *record.handleYDir), std::pair(-1, 1));
    EXPECT_NEAR(boxOf(app, "p").left, boxOf(app, "tank").right, 20);
    EXPECT_TRUE(isSound(app));
}

TEST(Container, KeepsNoHandleCornerInItsFileUntilItsHandleHasBeenHidden) {
    auto app = editing({smallTank("tank", 0), pipe("p").at(0.4, 0.3)});
    const auto handleKeys = [&app](const std::string& title) {
        const Json saved = Json::parse(app.savedText());
        for (const Json& record : saved["_elements"]) {
            if (record["title"] == title)
                return std::pair(record.contains("handleXDir"), record.contains("handleYDir"));
        }
        throw std::runtime_error("No record of " + title);
    };
    // Edits are saved every ten seconds.
    app.wait(10s);
    EXPECT_EQ(handleKeys("tank"), std::pair(false, false));
    EXPECT_EQ(handleKeys("p"), std::pair(false, false));

    // Selecting shows the handle and the tap on empty canvas hides it. p was never selected, so
    // its record stays without the keys.
    app.tap(app.pointOn("tank"));
    app.tap({512, 700});
    app.wait(10s);
    EXPECT_EQ(handleKeys("tank"), std::pair(true, true));
    EXPECT_EQ(handleKeys("p"), std::pair(false, false));
}

TEST(Container, DeletedItLeavesItsPipesWhereTheyAreAndNoWallBehind) {
    auto app = editing({smallTank("a", -0.25), smallTank("b", 0.25), pipe("p").from("a").to("b")});
    const Box before = boxOf(app, "p");
    app.tap(app.pointOn("b"));
    app.tap("delete");
    EXPECT_EQ(endsOf(app), "a>");
    EXPECT_EQ(boxOf(app, "p"), before);
    // 250 to the right takes the pipe off a and to where b stood, 256 from the middle. A wall left
    // behind there would catch it.
    dragBy(app, "p", {250, 0});
    EXPECT_EQ(endsOf(app), ">");

    dragBy(app, "p", {-400, 0});
    EXPECT_EQ(endsOf(app), "a>");
    // The drag left the pipe selected, so the button needs no tap on it first. The tank must not
    // keep a deleted pipe in its list.
    app.tap("delete");
    EXPECT_THAT(app.element<Container>("a").outflows(), IsEmpty());
    EXPECT_TRUE(isSound(app));
}

} // namespace
} // namespace quibra
