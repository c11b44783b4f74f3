// One model, built by fingers alone from an empty canvas, with the invariants checked after every
// gesture, load, undo and redo.
#include "DUV/quibraEngine/elements/connector/connector.hpp"
#include "DUV/quibraEngine/elements/container/container.hpp"
#include "DUV/quibraEngine/elements/pipe/pipe.hpp"
#include "support/modelTesting.hpp"

#include <set>

namespace quibra {
namespace {

using testing::Contains;
using testing::ElementsAre;
using testing::IsEmpty;

class BuildingAModel : public testing::Test {
protected:
    // The watch gathers what it finds during the test, and any entry fails the test here, whatever
    // the body itself checked.
    void TearDown() override { EXPECT_THAT(watch.broken(), IsEmpty()); }

    // Every title with what it is linked to and where it lies, to the nearest point.
    std::set<std::string> outline() {
        // A set, so elements may come back from an undo or a reload in another order and still
        // compare equal. A line reads as title, x, y and then " < " with each feeder, in the order
        // of the node's inputs.
        std::set<std::string> lines;
        for (const auto& element : app.model().elements()) {
            std::string line = element->title();
            for (const double place : {element->position().x, element->position().y})
                line += ' ' + std::to_string(std::lround(place));
            if (const auto* node = dynamic_cast<const Node*>(element.get())) {
                for (const Node* feeder : node->upstream())
                    line += " < " + feeder->title();
            }
            lines.insert(line);
        }
        return lines;
    }

    void buildTwoTanks() {
        app.pinch({512, 384}, 0.5);
        app.drop("containerTool", {380, 480});
        app.drop("containerTool", {760, 480});
        app.drop("pipeTool", {160, 480});
        app.drop("pipeTool", {600, 600});
        app.putToolDown();
        // Pipe 1 moves right until its end meets container 1. Pipe 2 is lifted to the height of
        // the tanks, moved left to join container 1 at its start, and then stretched by its handle
        // to reach container 2.
        app.drag(app.pointOn("pipe 1"), {260, 480});
        app.drag(app.pointOn("pipe 2"), {600, 480});
        app.drag(app.pointOn("pipe 2"), {500, 480});
        app.drag(app.centreOf("handle"), app.centreOf("handle") + Point{130, 0});
    }

    void addEveryOtherKind() {
        // The first row is dropped from x = 235 to 865 in steps of 105. The second goes back from
        // there, at 760, 655 and 550.
        double x = 130;
        for (const char* tool : {"auxTool", "addition", "subtraction", "multiplication", "division",
                                 "graphicalFn", "controlTool"})
            app.drop(tool, {x += 105, 250});
        // Holding the control tool brings up the tools for the other controls, which the next loop
        // needs. A plain drop of it gives a slider.
        app.hold(app.toolPoint("controlTool"), 1100ms);
        for (const char* tool : {"switch", "step", "pulse"})
            app.drop(tool, {x -= 105, 130});
    }

    void undoAll() {
        // Ends only because each tap uses up one entry of the undo manager.
        while (app.engine().undoManager().canUndo())
            app.tap("undo");
    }

    void redoAll() {
        while (app.engine().undoManager().canRedo())
            app.tap("redo");
    }

    // The watch is built on this app, so the app must be declared first; it is then also destroyed
    // last.
    ModelDriver app = editing();
    InvariantWatch watch{app.app()};
};

TEST_F(BuildingAModel, PipesJoinTanksAndAllOfItUndoesToTheStartAndRedoesToTheEnd) {
    buildTwoTanks();
    EXPECT_EQ(app.element<Pipe>("pipe 1").sink(), &app.element("container 1"));
    EXPECT_EQ(app.element<Pipe>("pipe 2").source(), &app.element("container 1"));
    EXPECT_EQ(app.element<Pipe>("pipe 2").sink(), &app.element("container 2"));
    app.drawConnector("container 2", "pipe 2");
    const auto built = outline();

    undoAll();
    EXPECT_THAT(outline(), IsEmpty());
    redoAll();
    EXPECT_EQ(outline(), built);
}

TEST_F(BuildingAModel, EveryKindIsFoundAgainAsItWasLeft) {
    buildTwoTanks();
    addEveryOtherKind();
    app.drawConnector("container 1", "multiplication 1");
    app.drawConnector("slider 1", "multiplication 1");
    app.drawConnector("multiplication 1", "auxiliary 1");
    // This closes a loop: container 1 feeds the multiplication, that feeds the auxiliary, and the
    // auxiliary drives pipe 1, which fills container 1.
    app.drawConnector("auxiliary 1", "pipe 1");
    EXPECT_THAT(app.toasts(), ElementsAre("Feedback loop created."));
    // This loop would hold just the multiplication and the auxiliary, with no container in it, so
    // it is refused and no fifth connector is made.
    app.drawConnector("auxiliary 1", "multiplication 1");
    EXPECT_EQ(app.toast(), "That'll create circular logic. No can do");
    std::set<Kind> present;
    for (const auto& element : app.model().elements())
        present.insert(element->kind());
    EXPECT_EQ(present.size(), kinds.size());

    app.putToolDown();
    // The tap selects the connector so that its handle appears, and dragging that handle bends the
    // line.
    app.tap(app.pointOn("connector 4"));
    app.drag(app.centreOf("handle"), {150, 400});
    EXPECT_FALSE(app.element<Connector>("connector 4").straightLine());

    app.press(app.pointOn("step 1"));
    app.slide({400, 130});
    const Point dragged = app.element("step 1").position();
    const double scale = app.canvas().view().current().scale;
    // The second finger turns the drag into a pinch. The fingers go from 200 to 220 apart, which
    // is the factor 1.1, and the step element must stay where the first finger had brought it.
    app.press({600, 130}, 1);
    app.slide({620, 130}, 1);
    app.release();
    app.release(1);
    EXPECT_EQ(app.element("step 1").position(), dragged);
    EXPECT_NEAR(app.canvas().view().current().scale, 1.1 * scale, 1e-9);

    // After a long hold the delete tool stays in hand, so two taps in a row each remove an
    // element.
    app.hold(app.centreOf("delete"), 1100ms);
    for (const char* title : {"division 1", "switch 1"}) {
        app.tap(app.pointOn(title));
        EXPECT_FALSE(app.has(title));
    }
    const auto left = outline();
    undoAll();
    // Shows that undoing changed something; otherwise the comparison after the redo would prove
    // nothing.
    EXPECT_NE(outline(), left);
    redoAll();
    EXPECT_EQ(outline(), left);

    app.goBack();
    app.open();
    EXPECT_EQ(outline(), left);
}

TEST(InvariantWatch, TellsWhichGestureLeftTheModelBroken) {
    auto app = editing({auxiliary("a"), auxiliary("b")});
    InvariantWatch watch(app.app());
    app.tap(app.pointOn("a"));
    EXPECT_THAT(watch.broken(), IsEmpty());
    // Adds an input with no connector to match, behind the back of the gestures. The tap was check
    // 1, so the drag that follows is check 2 and has to report it.
    app.element("b").addFactor(app.element("a"));
    app.drag(app.pointOn("a"), {300, 300});
    EXPECT_THAT(watch.broken(), Contains("check 2, b: its inputs are not its connectors' origins"));
}

} // namespace
} // namespace quibra
