/*
 * Works the curve editor as a user would, with strokes on the plot and typing in its fields, then
 * reads the function's record, the read-out or the toasts. Output values are shares of the y range
 * from 0 to 1, so the tests convert them where a run or the read-out shows real numbers. Several
 * tests close and reopen the model to see that an edit was saved.
 */
#include "DUV/quibraEngine/elements/operators/graphicalFn.hpp"
#include "support/panels.hpp"
#include "support/runs.hpp"

namespace quibra {
namespace {

using testing::Each;
using testing::ElementsAre;

Sketch function() {
    return element(Kind::GraphicalFn, "f");
}

// Points into the app's element, so it is asked for again after a reopen or an undo and not kept
// across them.
GraphicalFnRecord& curveOf(ModelDriver& app, const std::string& title = "f") {
    return app.element<GraphicalFn>(title).curve();
}

// By shares of the plot, from its bottom-left corner.
Point onPlot(Rig& app, double across, double up) {
    // Screen y grows downwards, so 0.9 up is 0.1 from the top.
    return app.find("plot")->contentBounds().at({across, 1 - up});
}

void stroke(Rig& app, double up, int steps) {
    app.press(onPlot(app, 0, up));
    app.slide(onPlot(app, 1, up), 0, steps);
    app.release();
}

TEST(CurveEditor, AStrokeSetsTheColumnsThatTheFingerIsSeenOn) {
    auto app = editing({function()});
    openEditor(app, "f");
    // Just above the plot, the stroke is held to 1, and 60 moves are close enough to touch all 21
    // columns.
    stroke(app, 1.02, 60);
    EXPECT_THAT(curveOf(app).outputValues, Each(1));

    // In 4 moves the finger is seen at columns 0, 5, 10, 15 and 20. Those take 0.3746, rounded to
    // 0.375; the columns it skipped keep their 1.
    stroke(app, 0.3746, 4);
    closeEditor(app);
    reopen(app);
    for (std::size_t column = 0; column <= 20; ++column)
        EXPECT_EQ(curveOf(app).outputValues.at(column), column % 5 == 0 ? 0.375 : 1) << column;
}

TEST(CurveEditor, ReadsOutAMovingFingerOnly) {
    for (const Size screen : {Size{1024, 768}, Size{667, 375}}) {
        auto app =
            editing({function().with("yMin", 2).with("yMax", 12)}, {}, {.rig = {.screen = screen}});
        openEditor(app, "f");
        const auto& readOut = dynamic_cast<Text&>(*app.find("read-out"));
        app.press(onPlot(app, 0.3, 0.1));
        EXPECT_EQ(readOut.text(), "");
        app.move(onPlot(app, 0.35, 0.5));
        // Halfway up a range from 2 to 12 is 2 + 0.5 * 10 = 7.
        EXPECT_EQ(readOut.text(), "In: 35 Out: 7");
        // On the low screen, 375 high, the title field makes way while the read-out shows.
        EXPECT_EQ(app.shows("title field"), screen.height > 400);
        app.move({5, 5});
        app.release();
        EXPECT_EQ(readOut.text(), "");
        EXPECT_TRUE(app.shows("title field"));
    }
}

TEST(CurveEditor, HasAColumnForEachPointOfAnyCurve) {
    auto app = editing({function().with("numSegments", 3).withJson("outputValues", "[0,0,0,0]")});
    openEditor(app, "f");
    // Three segments put the columns at 0, 1/3, 2/3 and 1, so 0.55 falls to the third. The next
    // tap, at 0.5, is as far from one column as from the other and sets neither.
    app.tap(onPlot(app, 0.55, 0.5));
    app.tap(onPlot(app, 0.5, 0.9)); // between two columns
    app.tap(onPlot(app, 1, 0.25));
    // Moving yMin leaves the stored shares as they are.
    enter(app, "yMin", "-1");
    EXPECT_THAT(curveOf(app).outputValues, ElementsAre(0, 0, 0.5, 0.25));
}

TEST(CurveEditor, ChangesTheValuesOfARunUnderWay) {
    auto app = editing({function()}, steps(400));
    app.tap("play");
    app.wait(500ms);
    openEditor(app, "f");
    const auto& data = app.element("f").runData();
    EXPECT_GT(data.back(), data.front());
    stroke(app, 0.25, 60);
    const std::size_t drawnAt = data.size();
    closeEditor(app);
    app.waitForEnd();
    // Each passes on an empty range, so the run must be shown to have gone on after the stroke.
    // What was computed before it isn't changed; from there on, 0.25 of the range from 0 to 10
    // gives 2.5.
    ASSERT_LT(drawnAt, data.size());
    EXPECT_THAT(std::span(data).subspan(drawnAt), Each(2.5));
}

TEST(CurveEditor, TakesRangesThatStayApart) {
    auto app = editing({function()});
    openEditor(app, "f");
    // The ranges start as 0 to 100 and 0 to 10. Equal ends are refused as well as crossed ones,
    // and the field shows its old value again.
    enter(app, "xMin", "100");
    enter(app, "xMax", "0");
    enter(app, "yMin", "11");
    enter(app, "yMax", "0");
    const std::string low = "Minimum value should be less than maximum.";
    const std::string high = "Maximum value should be greater than minimum.";
    EXPECT_THAT(app.toasts(), ElementsAre(low, high, low, high));
    EXPECT_EQ(shownIn(app, "xMin"), "0");

    // The comma becomes a point at once and the space is ignored in reading, which gives 15.5.
    // Typing in another field, or closing the editor, is what takes over an entry left open.
    typeInto(app, "xMin", "1 5,5");
    EXPECT_EQ(editorIn(app, "xMin").text(), "1 5.5");
    typeInto(app, "xMax", "0x20");
    typeInto(app, "yMin", "-3");
    EXPECT_EQ(shownIn(app, "xMax"), "32");
    typeInto(app, "yMax", "4");
    closeEditor(app);
    reopen(app);
    const GraphicalFnRecord& curve = curveOf(app);
    EXPECT_THAT((std::array{curve.xMin, curve.xMax, curve.yMin, curve.yMax}),
                ElementsAre(15.5, 32, -3, 4));
}

TEST(CurveEditor, ItsToastsGoWithIt) {
    auto app = editing({function()});
    openEditor(app, "f");
    typeInto(app, "xMin", "x");
    enter(app, "xMax", "-5");
    const std::string wrong = "Enter a valid number with separators.";
    const std::string high = "Maximum value should be greater than minimum.";
    EXPECT_THAT(app.toasts(), ElementsAre(wrong, high));
    app.wait(300ms);
    EXPECT_TRUE(app.shows(wrong) && app.shows(high));
    closeEditor(app);
    EXPECT_FALSE(app.shows("toast"));
}

TEST(CurveEditor, RenamesAndNamesTheInput) {
    auto app = editing({function(), auxiliary("rain"), connector("rain", "f")});
    openEditor(app, "f");
    EXPECT_EQ(dynamic_cast<EntryField&>(*app.find("x axis title")).text(), "rain");
    // The name is taken by the input, so the old title returns.
    enter(app, "title", "rain");
    EXPECT_EQ(shownIn(app, "title"), "f");

    typeInto(app, "title", " growth ");
    // Back ends the entry, trimmed to "growth", and leaves the editor open; the connector follows
    // the new name.
    app.tap("back");
    EXPECT_THAT(app.inputsOf("growth"), ElementsAre("rain"));
    EXPECT_TRUE(app.shows("curve editor"));
}

TEST(CurveEditor, ClosesAndDropsTheEntryWhenItsFunctionGoes) {
    auto app = editing({function()});
    app.engine().captureUndoState();
    openEditor(app, "f");
    typeInto(app, "yMax", "50");
    app.engine().undo();
    // The editor is looked for after one more frame. The 50 was still being typed, so it must not
    // reach the restored function.
    app.frame();
    EXPECT_FALSE(app.shows("curve editor"));
    EXPECT_EQ(curveOf(app).yMax, 10);
}

} // namespace
} // namespace quibra
