/*
 * Checks how the tools of the edit screen make and delete elements by drag, tap and hold. A tool
 * either drops its element where a drag ends or, once tapped, stays chosen and makes one where the
 * canvas is tapped. Holding controlTool opens a menu of further tools, and holding delete starts a
 * mode that deletes each element tapped. Helpers read the state from what is drawn: a tool's
 * alpha, and the tint and scale of the delete picture.
 */
#include "platform/display/image.hpp"
#include "scenes/edit/toolTable.hpp"
#include "support/launches.hpp"
#include "support/modelTesting.hpp"

namespace quibra {
namespace {

using namespace testing;

constexpr Point openCanvas{500, 400};

// Gives the tools of both panels, ten in all, without those in the more controls menu.
std::vector<Tool> panelTools() {
    std::vector<Tool> tools(creationTools.begin(), creationTools.end());
    tools.insert(tools.end(), mathOperators.begin(), mathOperators.end());
    return tools;
}

// Lists the panel tools at full alpha, in panel order. With no tool chosen that is all ten; with
// one chosen it is that one alone.
std::vector<std::string> brightTools(ModelDriver& app) {
    std::vector<std::string> keys;
    for (const Tool& tool : panelTools()) {
        if (app.find(tool.key)->alpha() == 1)
            keys.push_back(tool.key);
    }
    return keys;
}

bool isInMoreControls(const std::string& key) {
    return std::ranges::any_of(moreControls, [&](const Tool& tool) { return tool.key == key; });
}

void openMoreControls(ModelDriver& app) {
    // 900 ms is too short to open the menu, as a test below shows, and 1050 ms is enough.
    app.hold(app.toolPoint("controlTool"), 1050ms);
}

// Lets 70 ms pass to see whether the picture's scale changes, so a call also moves the clock on
// for the test that makes it.
bool looksLikeContinuousDelete(ModelDriver& app) {
    const auto& picture = dynamic_cast<Image&>(*app.find("deletePicture"));
    // A copy, while picture refers to the live object, so the two can differ after the wait.
    const Point scale = picture.scale();
    app.wait(70ms);
    EXPECT_EQ(picture.tint() == colors::red, picture.scale() != scale)
        << "red and blink go together";
    return picture.tint() == colors::red;
}

// Every tool that makes an element, with the first element it makes; the more controls last.
const std::vector<std::pair<std::string, std::string>> titleByTool{
    {"containerTool", "container 1"},
    {"pipeTool", "pipe 1"},
    {"controlTool", "slider 1"},
    {"auxTool", "auxiliary 1"},
    {"addition", "addition 1"},
    {"subtraction", "subtraction 1"},
    {"multiplication", "multiplication 1"},
    {"division", "division 1"},
    {"graphicalFn", "graphical function 1"},
    {"switch", "switch 1"},
    {"step", "step 1"},
    {"pulse", "pulse 1"}};

TEST(EditTools, EachDropsItsKindWhereTheFingerIsLifted) {
    ModelDriver app = editing();
    for (const auto& [tool, title] : titleByTool) {
        // Opened once, at the first of the more controls. This relies on the table listing them
        // last, since touching a panel tool would close the menu again.
        if (tool == "switch")
            openMoreControls(app);
        app.press(app.toolPoint(tool));
        app.slide(openCanvas);
        EXPECT_THAT(app.centreOf("dragImage"), IsAt(openCanvas)) << tool;
        app.release();
        EXPECT_FALSE(app.shows("dragImage"));
        EXPECT_THAT(app.onScreen(app.element(title).position()), IsAt(openCanvas)) << tool;
        // A dropped element is already selected, so delete removes it, and the next tool starts
        // with an empty model.
        app.tap("delete");
        EXPECT_THAT(app.model().elements(), IsEmpty());
    }
    EXPECT_TRUE(isSound(app));
}

TEST(EditTools, EachMakesItsKindSelectedWhereTheCanvasIsTappedUntilADoubleTapPutsItDown) {
    ModelDriver app = editing();
    for (const auto& [tool, title] : titleByTool) {
        // Each double tap closes the menu.
        if (isInMoreControls(tool))
            openMoreControls(app);
        app.tap(app.toolPoint(tool));
        app.tap(openCanvas);
        ASSERT_TRUE(app.has(title)) << tool;
        EXPECT_EQ(app.canvas().selected(), &app.element(title));
        EXPECT_THAT(app.onScreen(app.element(title).position()), IsAt(openCanvas)) << tool;
        // On empty canvas this puts the tool down and clears the selection, so the element has to
        // be tapped again before it can be deleted.
        app.doubleTap({700, 150});
        EXPECT_EQ(app.editSession().mode(), CanvasMode::None) << tool;
        EXPECT_EQ(app.canvas().selected(), nullptr);
        app.tap(app.pointOn(title));
        app.tap("delete");
        // Also shows that the double tap made no second element.
        EXPECT_THAT(app.model().elements(), IsEmpty()) << tool;
    }
    EXPECT_TRUE(isSound(app));
}

TEST(EditTools, TheChosenOneAloneStaysBrightUntilItIsPutDown) {
    ModelDriver app = editing();
    // Measured while no tool is chosen. A tool that is not the chosen one moves 8.8 to the left,
    // and comes back when the chosen one is put down.
    const double activeX = app.toolPoint("pipeTool").x;
    app.tap(app.toolPoint("division"));
    EXPECT_THAT(brightTools(app), ElementsAre("division"));
    EXPECT_NEAR(app.toolPoint("pipeTool").x, activeX - 8.8, 1e-6);
    app.tap(openCanvas);
    EXPECT_TRUE(app.has("division 1"));

    // This tool is chosen by the press and has no element to drop, so the slide shows no drag
    // image and the model keeps its one division.
    app.press(app.toolPoint("arrowTool"));
    app.slide({300, 300});
    EXPECT_FALSE(app.shows("dragImage"));
    app.release();
    EXPECT_THAT(brightTools(app), ElementsAre("arrowTool"));
    EXPECT_EQ(app.editSession().mode(), CanvasMode::Connect);
    EXPECT_EQ(app.canvas().selected(), nullptr);
    EXPECT_THAT(app.model().elements(), SizeIs(1));

    app.putToolDown();
    EXPECT_THAT(brightTools(app), SizeIs(10));
    EXPECT_NEAR(app.toolPoint("pipeTool").x, activeX, 1e-6);
}

TEST(EditTools, ATapNeverCreatesUnderAPanel) {
    const RigOptions deepInset{.screen = {1366, 1024}, .system = {.safeArea = {0, 120, 0, 120}}};
    for (const RigOptions& device : {tablet, phone, notchedPhone, deepInset}) {
        ModelDriver app = editing({}, {}, {.rig = device});
        for (const Tool& tool : panelTools()) {
            // A sloppy tap on the tool's inner edge.
            app.tap(app.toolPoint(tool.key));
            const Box box = app.find(tool.key)->contentBounds();
            // The operators' panel is on the right, so inward is to the left for them.
            const Point inward{isOperator(tool.kind) ? -1.0 : 1.0, 0};
            const Point edge = box.centre() + inward * (box.width() / 2 - 0.1);
            // Starts 0.1 inside the tool's edge and ends 6.8 beyond it. That is still a tap on the
            // tool, not a drop or a tap on the canvas.
            app.drag(edge, edge + inward * 6.9);
            app.wait(300ms);
            EXPECT_THAT(brightTools(app), ElementsAre(tool.key));
        }
        // A drag that ends over the panel makes nothing either.
        app.drop("containerTool", app.toolPoint("auxTool"));
        EXPECT_THAT(app.model().elements(), IsEmpty()) << device.screen.width;
    }
}

TEST(EditTools, ARefusedOrCancelledDragLeavesNothingBehind) {
    ModelDriver app = editing();
    openMoreControls(app);
    // step has to come first, because touching a panel tool closes the menu that holds it. The
    // flag tells whether the image is still on its way back just after the finger has gone.
    for (const auto& [tool, fliesBack] :
         {std::pair{"step", true}, {"pipeTool", true}, {"addition", false}}) {
        for (const bool isCancelled : {false, true}) {
            app.press(app.toolPoint(tool));
            // The cancelled drag ends over open canvas, where lifting the finger would have made
            // an element; the other ends where a drop is refused.
            app.slide(isCancelled ? openCanvas : Point{50, 100});
            isCancelled ? app.cancel() : app.release();
            EXPECT_EQ(app.shows("dragImage"), fliesBack) << tool;
            app.wait(150ms);
            EXPECT_FALSE(app.shows("dragImage"));
            EXPECT_TRUE(isSound(app));
        }
    }
    EXPECT_THAT(app.model().elements(), IsEmpty());
}

TEST(EditTools, ASecondFingerNeitherStealsNorDoublesADrag) {
    ModelDriver app = editing();
    app.press(app.toolPoint("auxTool"));
    app.slide(openCanvas);
    // The second finger goes down and up elsewhere while the first holds the drag. The image must
    // stay with the first, and only its release makes an element.
    app.press({700, 200}, 1);
    app.slide({700, 600}, 1);
    app.release(1);
    EXPECT_THAT(app.centreOf("dragImage"), IsAt(openCanvas));
    app.release();
    EXPECT_THAT(app.model().elements(), SizeIs(1));
    EXPECT_TRUE(isSound(app));
}

TEST(MoreControls, OpenOnAStillHoldAndCloseWhenAnotherToolIsTouched) {
    ModelDriver app = editing();
    // Three holds that must not open the menu: one too short, one on another tool, and one whose
    // finger has moved off.
    app.hold(app.toolPoint("controlTool"), 900ms);
    app.hold(app.toolPoint("auxTool"), 1100ms);
    app.press(app.toolPoint("controlTool"));
    app.slide({58, 300});
    app.wait(1100ms);
    app.release();
    EXPECT_FALSE(app.shows("moreControlsMenu"));

    // The finger that opened the menu drags nothing, but the slider is still the canvas's tool.
    app.press(app.toolPoint("controlTool"));
    app.wait(1100ms);
    app.slide(openCanvas);
    app.release();
    EXPECT_THAT(app.model().elements(), IsEmpty());
    openMoreControls(app);
    EXPECT_THAT(brightTools(app), IsEmpty());
    app.tap(openCanvas);
    EXPECT_TRUE(app.has("slider 1"));

    // Still over the menu, so the drop is refused.
    app.drop("pulse", app.toolPoint("pulse") + Point{30, 0});
    EXPECT_FALSE(app.has("pulse 1"));
    app.tap("step");
    app.tap({700, 200});
    EXPECT_TRUE(app.has("step 1"));
    // Making an element on the canvas leaves the menu open; touching a panel tool or putting the
    // tool down closes it.
    EXPECT_TRUE(app.shows("moreControlsMenu"));
    app.tap(app.toolPoint("addition"));
    EXPECT_FALSE(app.shows("moreControlsMenu"));

    openMoreControls(app);
    app.putToolDown();
    EXPECT_FALSE(app.shows("moreControlsMenu"));
}

TEST(ContinuousDelete, BeginsWithAStillHoldAndDeletesEachElementTapped) {
    ModelDriver app = editing({auxiliary("a"), auxiliary("b"), auxiliary("c")});
    const Point button = app.centreOf("delete");
    // Neither a hold that is too short nor one that has moved by 10 starts the mode.
    app.hold(button, 900ms);
    app.press(button);
    app.move(button + Point{10, 0});
    app.wait(1100ms);
    app.release();
    EXPECT_FALSE(looksLikeContinuousDelete(app));

    app.tap(app.toolPoint("pipeTool"));
    // Selects c, which the hold must not delete: after the taps on a and b, one element is left.
    app.tap(app.pointOn("c"));
    app.hold(button, 1050ms);
    EXPECT_TRUE(looksLikeContinuousDelete(app));
    // Starting the mode puts the pipe tool down, so all ten are bright again.
    EXPECT_THAT(brightTools(app), SizeIs(10));
    app.tap(app.pointOn("a"));
    app.tap(app.pointOn("b"));
    EXPECT_THAT(app.model().elements(), SizeIs(1));
    // Each tap is a step of its own in the history, so one undo brings back b but not a.
    app.tap("undo");
    EXPECT_TRUE(app.has("b"));
    EXPECT_FALSE(app.has("a"));
}

TEST(ContinuousDelete, EndsWithAToolUndoRedoADoubleTapOrLeaving) {
    ModelDriver app = editing();
    // All run in turn in the same app, so each has to leave it fit for the next hold.
    const std::vector<std::function<void()>> endings{
        [&] { app.tap(app.toolPoint("addition")); }, [&] { app.tap("undo"); },
        [&] { app.tap("redo"); }, [&] { app.putToolDown(); }, [&] { app.goBack(), app.open(); }};
    for (const auto& ending : endings) {
        app.hold(app.centreOf("delete"), 1050ms);
        // Held again without an ending in between, so one ending must be enough after two holds.
        app.hold(app.centreOf("delete"), 1050ms);
        ending();
        EXPECT_FALSE(looksLikeContinuousDelete(app));
        EXPECT_NE(app.editSession().mode(), CanvasMode::ContinuousDelete);
        // The blink changes the picture's scale, and ending the mode must not leave the button at
        // a size in between.
        EXPECT_NEAR(app.find("delete")->contentBounds().width(), 48, 1e-6);
    }
}

} // namespace
} // namespace quibra
