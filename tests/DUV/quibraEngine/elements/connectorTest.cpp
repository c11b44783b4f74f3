/*
 * Checks connectors from the first stroke to the saved record: which taps they take, which links
 * may be drawn, how handles bend them, and what becomes of them when a gesture or a node ends.
 * Most tests act through the screen and then read the connector's record, whose angles and handle
 * lengths describe the curve. Drawing starts with the arrow tool and a press on the origin, and
 * the place where the finger lets go decides whether the link stands or retracts. Many tests close
 * with isSound, so the whole model has to hold together after the gesture and not just the link in
 * question.
 */
#include "DUV/quibraEngine/elements/connector/connector.hpp"

#include "support/modelTesting.hpp"
#include "support/panels.hpp"

#include <nlohmann/json.hpp>

namespace quibra {
namespace {

using testing::ElementsAre;
using testing::IsEmpty;
using testing::SizeIs;

// Returns a copy, so a record taken before a gesture can be compared with one taken after it. It
// throws if the title belongs to an element that is not a connector.
ConnectorRecord recordOf(ModelDriver& app, const std::string& title) {
    return std::get<ConnectorRecord>(app.element<Connector>(title).getElementData().own);
}

// A long link from the upper left to the lower right.
ModelDriver editingADiagonalLink() {
    return editing(
        {auxiliary("a").at(-0.3, -0.15), auxiliary("b").at(0.3, 0.15), connector("a", "b")});
}

// On the screen, so far to one side of the middle of the link's curve, where it runs as its chord.
Point besideTheLink(ModelDriver& app, double offset) {
    const ConnectorRecord link = recordOf(app, "a>b");
    // Dividing by the chord gives a vector of length one, which the return line turns by a right
    // angle. For a link running to the right, (1, 0) becomes (0, -1), so a positive offset lies
    // above it and a negative one below.
    const Point along =
        (link.terminal.point - link.origin.point) / app.element<Connector>("a>b").chord();
    return app.pointOn("a>b") + Point{along.y, -along.x} * offset;
}

TEST(Connector, TakesTapsOnItsBandAndNotBesideIt) {
    auto app = editingADiagonalLink();
    // The scale of the view turns the size on the canvas into pixels on the screen, the unit that
    // the offsets of the taps are in.
    const double band =
        app.canvas().coordinates().getScreenDim(0.009) * app.canvas().view().current().scale;
    const Point wayOff = besideTheLink(app, 100);
    const Box spanned = app.element<Connector>("a>b").visual().contentBounds();
    // The point lies within the link's bounding box. A test against the box alone would take the
    // tap, so only the distance to the curve can turn it down.
    ASSERT_TRUE(spanned.contains(wayOff));
    for (const Point empty : {wayOff, besideTheLink(app, -1.5 * band)}) {
        app.tap(empty);
        app.wait(300ms);
        EXPECT_EQ(app.canvas().selected(), nullptr);
    }
    // Past the drawn line, on the unseen band that makes it easy to tap.
    app.tap(besideTheLink(app, -0.8 * band));
    EXPECT_EQ(app.canvas().selected(), &app.element<Connector>("a>b"));

    // The link is selected by now, and even so a double tap beside it must not open its panel.
    app.doubleTap(wayOff);
    app.wait(400ms);
    EXPECT_FALSE(app.shows("property editor"));
    openEditor(app, "a");
    // With the panel of a open, the same double tap counts as one on empty canvas: it closes that
    // panel and opens none for the link.
    app.doubleTap(besideTheLink(app, 100));
    app.wait(400ms);
    EXPECT_FALSE(app.shows("property editor"));
    EXPECT_EQ(app.editSession().mode(), CanvasMode::None);
}

TEST(Connector, LeavesTheCanvasBesideItsLineToTheTools) {
    auto app = editingADiagonalLink();
    app.tap(app.toolPoint("auxTool"));
    // Inside the link's box but off its line, so the tool has to work there as on empty canvas.
    const Point empty = besideTheLink(app, 100);
    app.tap(empty);
    app.wait(300ms);
    ASSERT_TRUE(app.has("auxiliary 1"));
    EXPECT_THAT(app.pointOn("auxiliary 1"), IsAt(empty));

    // Holding the button for just over a second starts the mode in which each tap deletes.
    app.hold(app.centreOf("delete"), 1050ms);
    ASSERT_EQ(app.editSession().mode(), CanvasMode::ContinuousDelete);
    app.tap(besideTheLink(app, -100));
    app.wait(300ms);
    // The two nodes, their link and the new auxiliary: the tap beside the link deleted nothing.
    EXPECT_THAT(app.model().elements(), SizeIs(4));
    EXPECT_TRUE(isSound(app));
}

TEST(Connector, TakesNoTapBesideTheLinesOfItsHandles) {
    // The first handle's line runs up and to the right, far from the curve.
    auto app = editing({auxiliary("a").at(-0.3, 0), auxiliary("b").at(0.3, 0),
                        connector("a", "b")
                            .withJson("straightLine", "false")
                            .with("startAngle", 45)
                            .with("handle1LengthF", 0.5)});
    // Selects the link, which brings out its handles and gives the later tap something to
    // deselect.
    app.tap(app.pointOn("a>b"));
    const ConnectorRecord link = recordOf(app, "a>b");
    const Point start = app.onScreen(link.origin.point);
    // Works out the handle's place from the record: with a length of 0.5 it stands 0.4 * 0.5 = 0.2
    // of the canvas measure from the start, at 45 degrees.
    const Point handle =
        app.onScreen(link.origin.point + direction(45) * app.canvas().coordinates().getScreenDim(
                                                             0.4 * link.origin.handleLengthF));
    // The shift up and to the left is at right angles to the handle's line and puts the point
    // about 42 pixels from it. The box round the line still contains the point, which the
    // assertion confirms.
    const Point beside = (start + handle) / 2 + Point{-30, -30};
    ASSERT_TRUE(Box::around(start, {}).joined(Box::around(handle, {})).contains(beside));
    app.tap(beside);
    app.wait(300ms);
    EXPECT_EQ(app.canvas().selected(), nullptr);
}

TEST(Connecting, MakesTheOriginAnInput) {
    auto app = editing({auxiliary("a").at(-0.2, 0.1), pipe("p").at(0.2, -0.1)});
    app.drawConnector("a", "p");
    EXPECT_THAT(app.inputsOf("p"), ElementsAre("a"));
    EXPECT_TRUE(recordOf(app, "connector 1").straightLine);
    EXPECT_TRUE(isSound(app));
}

TEST(Connecting, WorksForAFlickThatSkipsTheCanvas) {
    auto app = editing({auxiliary("a"), auxiliary("b")});
    app.tap(app.toolPoint("arrowTool"));
    app.press(app.pointOn("a"));
    // One single move from node to node, with no event over the empty canvas between them.
    app.move(app.pointOn("b"));
    app.release();
    EXPECT_THAT(app.inputsOf("b"), ElementsAre("a"));
    EXPECT_TRUE(isSound(app));
}

TEST(Connecting, StaysStraightWhenTheFingerWentStraightToItsTerminal) {
    // The finger lands far off the line between the centres, so the connector is not straightened.
    auto app = editing({auxiliary("a").at(0, -0.12), pipe("p").at(0, 0)});
    app.tap(app.toolPoint("arrowTool"));
    app.press(app.pointOn("a"));
    // The finger ends to the right of the pipe's centre while the origin lies above it, so the
    // stroke is well off the line from centre to centre.
    app.move(app.onScreen(app.element("p").position() +
                          Point{app.canvas().coordinates().getScreenDim(0.07), 0}));
    app.release();
    app.wait(200ms);
    ASSERT_THAT(app.inputsOf("p"), ElementsAre("a"));
    const ConnectorRecord link = recordOf(app, "connector 1");
    EXPECT_FALSE(link.straightLine);
    // Handles of no length leave the curve lying on its chord. The link looks straight although
    // its flag is not set, and the middle of the curve falls on the connector's position.
    EXPECT_EQ(link.origin.handleLengthF, 0);
    EXPECT_EQ(link.terminal.handleLengthF, 0);
    auto& connector = app.element<Connector>("connector 1");
    EXPECT_THAT(app.onScreen(connector.middleOfCurve()), IsAt(app.onScreen(connector.position())));
}

TEST(Connecting, RefusesCircularLogicOnceASecond) {
    auto app = editing({auxiliary("a"), element(Kind::Addition, "sum"), auxiliary("b"),
                        connector("a", "sum"), connector("sum", "b")});
    // Runs against the link from a to the sum. The attempt from b further down runs against the
    // link from the sum to b in the same way.
    app.drawConnector("sum", "a");
    EXPECT_THAT(app.inputsOf("a"), IsEmpty());
    EXPECT_THAT(app.toasts(), ElementsAre("That'll create circular logic. No can do."));
    app.drawConnector("b", "sum");
    EXPECT_EQ(app.toast(), "That'll create circular logic. No can do");
    EXPECT_TRUE(isSound(app));
}

TEST(Connecting, WarnsAFingerThatLingersOverACircleOnceASecondAndFlashesRoundIt) {
    auto app = editing({auxiliary("a"), element(Kind::Addition, "sum"), connector("a", "sum")});
    // An element that flashes is drawn more than three percent wider than its own size for a
    // moment.
    const auto pops = [&app](const char* title) {
        return app.element(title).visual().bounds().width() >
               1.03 * app.element(title).size().width;
    };
    app.tap(app.toolPoint("arrowTool"));
    app.press(app.pointOn("sum"));
    app.slide(app.pointOn("a"));
    EXPECT_THAT(app.toasts(), ElementsAre("That'll create circular logic. No can do."));
    // The target, the connector from it, then the origin, 100 ms apart.
    app.wait(150ms);
    // At 150 ms the target has begun to flash, while the origin's turn comes only at 200 ms. By
    // 350 ms the origin is flashing too.
    EXPECT_TRUE(pops("a"));
    EXPECT_FALSE(pops("sum"));
    app.wait(200ms);
    EXPECT_TRUE(pops("sum"));
    // The last nudge comes about 650 ms after the first warning and the loop ends at about 800 ms,
    // still within the second, so no toast is added. Another 500 ms pass that limit, and the next
    // move warns again.
    for (const double nudge : {1.0, -1.0, 1.0}) {
        app.move(app.pointOn("a") + Point{nudge, 0});
        app.wait(150ms);
    }
    EXPECT_THAT(app.toasts(), SizeIs(1));
    app.wait(500ms);
    app.move(app.pointOn("a"));
    EXPECT_THAT(app.toasts(), SizeIs(2));
    app.release();
    app.wait(200ms);
    EXPECT_THAT(app.inputsOf("a"), IsEmpty());
    EXPECT_TRUE(isSound(app));
}

TEST(Connecting, IsRefusedSilentlyByWhatTakesNoMoreInputs) {
    auto app = editing({auxiliary("a"), auxiliary("full"), element(Kind::Step, "step"),
                        container("tank"), connector("step", "full")});
    // The auxiliary called full has its one input already, and neither the step nor the tank takes
    // any. The five elements are the four nodes and the link that was there before.
    for (const char* target : {"full", "step", "tank"})
        app.drawConnector("a", target);
    EXPECT_THAT(app.element("a").connectorList(), IsEmpty());
    EXPECT_THAT(app.model().elements(), SizeIs(5));
    EXPECT_THAT(app.toasts(), IsEmpty());
}

TEST(Connecting, AnnouncesAFeedbackLoopThroughAStock) {
    auto app = editing({container("tank"), pipe("in").to("tank"), auxiliary("a")});
    app.drawConnector("tank", "a");
    EXPECT_THAT(app.toasts(), IsEmpty());
    // This closes a circle from the tank through a and the pipe back to the tank. Because a stock
    // lies on it, the link is allowed and announced instead of refused.
    app.drawConnector("a", "in");
    EXPECT_THAT(app.toasts(), ElementsAre("Feedback loop created."));
    EXPECT_GT(app.element("tank").visual().bounds().width(),
              1.03 * app.element("tank").size().width);
}

TEST(Connecting, AnyOtherEndRetracts) {
    auto app = editing({auxiliary("a"), auxiliary("b"), auxiliary("c")});
    app.tap(app.toolPoint("arrowTool"));
    for (const Point end :
         {Point{512, 600}, app.pointOn("a"), app.pointOn("c"), app.centreOf("undo")}) {
        app.press(app.pointOn("a"));
        // Every stroke first passes over b, which could take the link. Only the place where the
        // finger lets go counts, so passing over is not enough.
        app.slide(app.pointOn("b"));
        app.move(end);
        app.release();
        app.wait(150ms);
        // Just the three nodes remain, so the half-drawn connector is gone too.
        EXPECT_THAT(app.model().elements(), SizeIs(3));
        EXPECT_TRUE(isSound(app));
    }
}

TEST(Connector, IsBentByItsHandleAndKeepsThatShapeWhenItsNodeMoves) {
    auto app =
        editing({auxiliary("a").at(-0.2, 0), auxiliary("b").at(0.2, 0), connector("a", "b")});
    // Zooms and shifts the view, so the drags below show that points on the screen are converted
    // correctly to the canvas.
    app.pinch({512, 200}, 1.5, {20, 0});
    app.tap(app.pointOn("a>b"));
    // The handle ends straight below b. Angles grow anticlockwise from the right, which makes this
    // -90.
    app.drag(app.centreOf("handle"), app.pointOn("b") + Point{0, 200});
    const ConnectorRecord bent = recordOf(app, "a>b");
    EXPECT_FALSE(bent.straightLine);
    EXPECT_NEAR(bent.terminal.outlineAngle.value(), -90, 1e-6);

    app.tap({512, 100});
    const double span = app.pointOn("b").x - app.pointOn("a").x;
    // The origin moves from a full span to the left of b to half a span above it. The chord turns
    // from 0 to -90 degrees and halves, and the shape goes with it: the angle of -90 becomes -180,
    // which equals 180, and the handle's length halves.
    app.drag(app.pointOn("a"), app.pointOn("b") - Point{0, span / 2});
    const ConnectorRecord turned = recordOf(app, "a>b");
    EXPECT_NEAR(std::abs(turned.terminal.outlineAngle.value()), 180, 1e-6);
    EXPECT_NEAR(turned.terminal.handleLengthF, bent.terminal.handleLengthF / 2, 1e-9);
    EXPECT_TRUE(isSound(app));
}

TEST(Connector, BetweenTwoElementsPushedOntoOneSpotComesBackFromItsFileAsItWent) {
    // Their centres then differ by rounding alone, which a save can turn about.
    auto app = editing(
        {auxiliary("a").at(-0.35, -0.2), auxiliary("b").at(-0.2, -0.2), connector("a", "b")});
    const Point spot{700, 500};
    app.drag(app.pointOn("a"), spot);
    app.drag(app.pointOn("b"), spot);
    EXPECT_TRUE(isSound(app));
    // With no direction between the centres to go by, the link is laid out as if b were to the
    // right of a. The two angles mirror each other: 180 - 2 = 178.
    EXPECT_NEAR(recordOf(app, "a>b").origin.outlineAngle.value(), 2, 1e-9) << "to the right";
    EXPECT_NEAR(recordOf(app, "a>b").terminal.outlineAngle.value(), 178, 1e-9);
}

// The connector comes before the auxiliary that it ends at, so reading the file must not depend on
// the nodes being listed first.
TEST(Connector, LeavingATankThroughTheCornerOfItsBoxComesBackFromItsFileAsItWent) {
    // The line between the centres runs exactly through a corner of the box that links leave the
    // tank by, and the angle that the file keeps falls just on the other side of it.
    ModelDriver app(R"({"_elements": [
        {"elementClass": "container", "title": "tank", "yF": 0.1},
        {"elementClass": "connector", "originObject": "tank", "terminalObject": "a"},
        {"elementClass": "auxiliary", "title": "a", "xF": 0.14}]})");
    EXPECT_TRUE(isSound(app));
}

TEST(Connector, IsStraightenedWithinTheGestureThatIsOneStepOfUndo) {
    auto app = editing({auxiliary("a").at(-0.2, 0), auxiliary("b").at(0.2, 0)});
    const UndoManager<ModelDocument>& history = app.engine().undoManager();
    app.drawConnector("a", "b");
    ASSERT_TRUE(recordOf(app, "connector 1").straightLine);
    EXPECT_EQ(history.size(), 2U);

    app.putToolDown();
    app.tap(app.pointOn("connector 1"));
    const Point handle = app.centreOf("handle");
    app.drag(handle, handle + Point{0, 150});
    // Brings the handle back to where it was, in line with both centres, and letting go there
    // makes the link straight again.
    app.drag(app.centreOf("handle"), handle);
    ASSERT_TRUE(recordOf(app, "connector 1").straightLine);
    // Two drags have added two steps to the earlier two. Selecting the link adds none, and neither
    // does the straightening, so one undo leads back to the bent link.
    EXPECT_EQ(history.size(), 4U);
    app.tap("undo");
    EXPECT_FALSE(recordOf(app, "connector 1").straightLine);
}

TEST(Connector, AHandleThatASecondFingerTakesOverIsNotLetGo) {
    auto app = editing({auxiliary("a").at(-0.2, 0), auxiliary("b").at(0.2, 0),
                        connector("a", "b")
                            .withJson("straightLine", "false")
                            .with("terminalAngle", 120)
                            .with("endAngle", 120)});
    app.tap(app.pointOn("a>b"));
    // The end's handle is brought in line with the two centres, and held there.
    app.press(app.centreOf("handle"));
    app.slide(app.pointOn("b") - Point{60, 0});
    // The second finger comes down and goes while the first still holds the handle in line.
    // Letting go there would normally straighten the link, but a gesture that another finger took
    // over must not count as letting go.
    app.press({512, 650}, 1);
    app.slide({512, 700}, 1);
    app.release(1);
    app.release();
    app.wait(200ms);
    const ConnectorRecord link = recordOf(app, "a>b");
    EXPECT_FALSE(link.straightLine);
    // The handle does keep the place it was dragged to, so only the final straightening is left
    // out.
    EXPECT_NEAR(std::abs(link.terminal.outlineAngle.value()), 180, 1e-6);
    EXPECT_TRUE(isSound(app));
}

TEST(Connector, IsWrittenAsARecordAtEveryStageOfBeingDrawn) {
    auto app = editing({auxiliary("a")});
    // A connector that has neither an origin nor a terminal, the earliest stage there can be.
    Connector& unshaped = app.canvas().createConnector();
    app.tap(app.toolPoint("arrowTool"));
    app.press(app.pointOn("a"));
    // Stops over empty canvas with the finger still down, so the second connector has an origin
    // but no terminal.
    app.slide({700, 600});
    const Connector& drawn = app.element<Connector>("connector 2");
    ModelDocument document = app.engine().getModelData();
    // Without as_const the two pointers would differ in type, and the type of the list could not
    // be deduced.
    for (const Connector* connector : {&std::as_const(unshaped), &drawn})
        document.elements.push_back(connector->getElementData());
    // The drawn connector was added last, so its record is at the back.
    const ConnectorRecord& record = std::get<ConnectorRecord>(document.elements.back().own);
    EXPECT_EQ(record.origin.element, "a");
    EXPECT_EQ(record.terminal.element, "");

    // Neither can stand in a file.
    Random random(1);
    const CheckedDocument read = readDocument(writeDocument(document), random);
    EXPECT_TRUE(read.somethingWasRepaired);
    // Both connectors are dropped in reading, which leaves the auxiliary.
    EXPECT_THAT(read.document.elements, SizeIs(1));
    app.release();
    // The release retracts the drawn connector, but no gesture owns this one, so it has to be
    // deleted by hand.
    unshaped.deleteSelf();
    app.wait(200ms);
    EXPECT_TRUE(isSound(app));
}

TEST(Connector, ShowsThePolarityOfItsSlot) {
    // The order of the connectors gives them their slots: a is the first input of the subtraction
    // and b the second. The last link needs a title of its own, since both links from a to the
    // division would otherwise be called a>/.
    auto app = editing({auxiliary("a"), auxiliary("b"), element(Kind::Subtraction, "-"),
                        element(Kind::Division, "/"), element(Kind::GraphicalFn, "f"),
                        connector("a", "-"), connector("b", "-"), connector("a", "f"),
                        connector("a", "/"), connector("a", "/").withText("title", "again")});
    EXPECT_EQ(recordOf(app, "a>-").color, (Color{0.8, 0.86, 0.22}));
    EXPECT_EQ(recordOf(app, "b>-").color, (Color{0.95, 0.26, 0.21}));
    for (const char* title : {"a>f", "a>/", "again"})
        EXPECT_EQ(recordOf(app, title).color, colors::black) << title;
}

TEST(Connector, GoesWithEitherOfItsNodes) {
    auto app = editing(
        {auxiliary("a"), auxiliary("b"), auxiliary("c"), connector("a", "b"), connector("b", "c")});
    app.tap(app.pointOn("b"));
    app.tap("delete");
    // Both links touch b and go with it, so of the five elements only a and c are left.
    EXPECT_THAT(app.model().elements(), SizeIs(2));
    EXPECT_THAT(app.inputsOf("c"), IsEmpty());
    EXPECT_TRUE(isSound(app));
}

} // namespace
} // namespace quibra
