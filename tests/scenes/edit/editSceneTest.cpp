/*
 * Drives the edit screen as a user would, through taps, drags and pinches sent to a ModelDriver,
 * and checks what is then shown, saved or left alone. It covers the layout, the undo history, the
 * refusal to run a bad model, the property editor, a missing model and the help tour. Simulated
 * time passes only when the driver lets it, so a test can act in the middle of a fade.
 */
#include "support/launches.hpp"
#include "support/modelTesting.hpp"

namespace quibra {
namespace {

using namespace testing;

// A button is at 0.25 with nothing to undo or redo and at 0.7 when there is something.
std::pair<double, double> undoAndRedoAlpha(ModelDriver& app) {
    return {app.find("undo")->alpha(), app.find("redo")->alpha()};
}

TEST(EditScreen, PlacesItsControlsByTheSafeArea) {
    ModelDriver app = editing({}, {}, {.rig = notchedPhone});
    // toolPanel stands at 0.7 of the left inset, here 0.7 * 44 = 30.8. containerTool and
    // graphicalFn are each 18 inward of their panel's point: 30.8 + 18 = 48.8 and 812 - 18 = 794.
    const std::vector<std::pair<std::string, Point>> places{{"back", {46, 19.2}},
                                                            {"help", {744, 19.2}},
                                                            {"fit", {649.6, 19.2}},
                                                            {"settings", {744, 345.3}},
                                                            {"delete", {46, 345.3}},
                                                            {"undo", {203, 345.3}},
                                                            {"redo", {609, 345.3}},
                                                            {"play", {406, 0}},
                                                            {"toolPanel", {30.8, 187.5}},
                                                            {"operatorPanel", {812, 187.5}},
                                                            {"containerTool", {48.8, 79.5}},
                                                            {"graphicalFn", {794, 295.5}}};
    for (const auto& [name, place] : places)
        EXPECT_THAT(app.toolPoint(name), IsAt(place)) << name;
}

TEST(EditScreen, ShowsTheNameAndColourOfEachModelAndDimsItsHistory) {
    const std::string longName = "What Would Happen With More Water When Winter Was Warm And Wet";
    const std::string blue = modelFile({}, Sketch().withJson("bkgColour", "[0, 0, 1]"));
    ModelDriver app = editing({}, {}, {.documents = {{longName + ".qbr", blue}}});
    EXPECT_TRUE(app.shows(ModelDriver::modelName));
    EXPECT_THAT(undoAndRedoAlpha(app), Pair(0.25, 0.25));
    app.drop("auxTool", {300, 300});
    app.drop("auxTool", {600, 300});
    EXPECT_THAT(undoAndRedoAlpha(app), Pair(0.7, 0.25));
    app.tap("undo");
    app.tap("undo");
    EXPECT_THAT(undoAndRedoAlpha(app), Pair(0.25, 0.7));
    app.tap("redo");
    // Two steps undone and one redone leave one step in each direction.
    EXPECT_THAT(undoAndRedoAlpha(app), Pair(0.7, 0.7));

    app.goBack();
    EXPECT_FALSE(app.shows("UIGroup"));
    EXPECT_THAT(app.savedText(), HasSubstr("auxiliary 1"));
    app.open(longName);
    // The elements are saved but the history is not, so a reopened model has nothing to undo.
    EXPECT_THAT(undoAndRedoAlpha(app), Pair(0.25, 0.25));
    EXPECT_EQ(app.stage().sampleColor({500, 400}), (Color{0, 0, 1}));
    // The long name is held to 0.35 of the screen's width and the tab adds 0.04, about 399 of
    // 1024.
    EXPECT_NEAR(app.find("modelNameTab")->bounds().width(), (0.35 + 0.04) * 1024, 20);
}

TEST(EditScreen, RefusesToRunAnUnhealthyModelAndMarksThePlayButton) {
    // A division with nothing connected to it can't be simulated.
    ModelDriver app = editing({element(Kind::Division, "lonely")});
    const Point play{512, 20};
    // The mark comes with the first refused attempt, not with opening the model, and reopening the
    // model clears it.
    EXPECT_FALSE(app.shows("playRed"));
    app.tap(play);
    app.tap(play);
    EXPECT_THAT(app.toasts(),
                AllOf(SizeIs(2), Each("Can't simulate! The model needs to be fixed.")));
    EXPECT_TRUE(app.shows("playRed"));
    EXPECT_TRUE(isShowing(app, sceneNames::editScene));

    app.goBack();
    app.open();
    EXPECT_FALSE(app.shows("playRed"));
}

TEST(EditScreen, ItsControlsGiveWayToThePropertyEditorAndComeBackAsTheyWere) {
    ModelDriver app = editing();
    app.drop("auxTool", {400, 400});
    // Taken beforehand, since the button is about to fade out.
    const Point back = app.centreOf("back");
    // Two presses on the element with no wait between them open the property editor, and the tap
    // on back follows before any fade can finish.
    app.press({400, 400});
    app.release();
    app.press({400, 400});
    app.release();
    app.tap(back); // while it is still fading
    app.wait(300ms);
    ASSERT_TRUE(isShowing(app, sceneNames::editScene));
    for (const char* name : {"toolPanel", "auxTool", "division", "play", "back", "undo", "delete"})
        EXPECT_FALSE(app.shows(name)) << name;

    app.putToolDown();
    app.wait(300ms);
    // The buttons return to the alphas their history calls for, not to full brightness.
    EXPECT_THAT(undoAndRedoAlpha(app), Pair(0.7, 0.25));
    app.drop("division", {600, 300});
    EXPECT_TRUE(app.has("division 1"));
}

TEST(EditScreen, FitBringsTheModelBack) {
    ModelDriver app = editing({auxiliary("a")});
    const Point fitted = app.pointOn("a");
    // A factor of 1 moves the model without zooming it.
    app.pinch({300, 600}, 1, {250, -200});
    // Without a real move the test would pass even if fit did nothing.
    ASSERT_GT(distance(app.pointOn("a"), fitted), 100);
    app.tap("fit");
    app.wait(200ms);
    EXPECT_THAT(app.pointOn("a"), IsAt(fitted));
}

TEST(EditScreen, WithoutAModelNothingCrashesOrSaves) {
    ModelDriver app = editing({auxiliary("a")});
    app.engine().deleteModel();
    // Counted after the deletion, so that only later file changes matter.
    const int fileChanges = app.host().files().changeCount();
    app.drop("containerTool", {500, 400});
    app.tap({500, 400});
    for (const char* button : {"undo", "redo", "fit", "delete", "settings"})
        app.tap(button);
    app.tap({512, 20});
    // The long wait, leaving the scene and the suspend are each an occasion to save, and none may
    // write a file.
    app.wait(11s);
    EXPECT_TRUE(isShowing(app, sceneNames::editScene));
    app.goBack();
    app.runtime().raise(ApplicationSuspend{});
    EXPECT_EQ(app.host().files().changeCount(), fileChanges);
}

TEST(EditTour, CoversTheScreenWithExactCopiesAndKeepsEveryTouchFromIt) {
    for (const RigOptions& device : {tablet, phone, notchedPhone}) {
        ModelDriver app = editing({auxiliary("a")}, {}, {.rig = device});
        // Holds the controls found before the tour opens. They are read again on each page, so the
        // tour must leave them alive.
        std::map<std::string, const DisplayObject*> real;
        for (const char* name : {"toolPanel", "operatorPanel", "containerTool", "pipeTool",
                                 "controlTool", "addition", "play", "settings"})
            real[name] = app.find(name);
        const Point element = app.pointOn("a");

        app.tap("help");
        EXPECT_FALSE(app.shows("help"));
        // A drop, a drag, a pinch and a tap on back, each of which would change the model, the
        // view or the scene if it got past the tour. The checks after the tour show that none did.
        app.drop("auxTool", app.toolPoint("auxTool") + Point{200, 0});
        app.drag(element, element + Point{0, 50});
        app.pinch(element, 1.5);
        app.tap("back");
        for (int page = 1; page <= 7; ++page) {
            EXPECT_TRUE(app.shows("editSceneHelp" + std::to_string(page)));
            EXPECT_EQ(app.shows("Connector"), page == 2);
            EXPECT_EQ(app.shows("Graphical Function"), page == 3);
            for (const auto& [name, control] : real) {
                // While the tour is open, a lookup by name gives the copy and not the control
                // beneath it.
                EXPECT_NE(app.find(name), control);
                EXPECT_EQ(app.find(name)->contentBounds(), control->contentBounds()) << name;
            }
            turnPages(app, 1);
        }
        app.tap("GOT IT!");

        EXPECT_TRUE(app.shows("help"));
        EXPECT_THAT(app.model().elements(), SizeIs(1));
        EXPECT_EQ(app.pointOn("a"), element);
        EXPECT_TRUE(isSound(app));
    }
}

} // namespace
} // namespace quibra
