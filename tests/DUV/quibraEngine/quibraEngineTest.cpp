/*
 * Runs the engine through the app to check what happens to a model as a whole: when it is saved,
 * how a damaged file is opened, what undo restores and which titles are refused. Many tests
 * compare the text of the saved file before and after an action, with a host whose file changes
 * can be made to fail.
 */
#include "DUV/quibraEngine/elements/connector/connector.hpp"
#include "support/modelTesting.hpp"

namespace quibra {
namespace {

using testing::HasSubstr;
using testing::IsEmpty;
using testing::Not;
using testing::SizeIs;

constexpr Point spot{500, 500};

TEST(Saving, HappensEveryTenSecondsAndWhenTheAppIsLeft) {
    auto app = editing();
    app.drop("auxTool", spot);
    // A change alone writes nothing; the file follows with the next timed save.
    EXPECT_THAT(app.savedText(), Not(HasSubstr("auxiliary 1")));
    app.wait(10s);
    EXPECT_THAT(app.savedText(), HasSubstr("auxiliary 1"));

    app.drop("addition", {300, 300});
    // No time passes between the drop and the event, so only the event can have saved it. The same
    // holds for the exit below.
    app.runtime().raise(ApplicationSuspend{});
    EXPECT_THAT(app.savedText(), HasSubstr("addition 1"));
    app.drop("division", {700, 300});
    app.runtime().raise(ApplicationExit{});
    EXPECT_THAT(app.savedText(), HasSubstr("division 1"));
}

TEST(Saving, AFailureIsToldAndLeavesTheFileWhole) {
    auto app = editing({auxiliary("a")});
    const std::string before = app.savedText();
    app.drop("addition", spot);
    app.host().files().failAllChanges(true);
    app.wait(10s);
    EXPECT_EQ(app.toast(), "Couldn't save the model.");
    // The failed save must not leave a half-written or emptied file behind.
    EXPECT_EQ(app.savedText(), before);
}

TEST(Saving, TouchesNothingWhileNoModelIsOpen) {
    auto app = editing({auxiliary("a")});
    app.goBack();
    const std::string before = app.savedText();
    app.runtime().raise(ApplicationSuspend{});
    app.press(app.centreOf(ModelDriver::modelName));
    app.release();
    // Long enough for the opening to be under way but not for the model to be there, which the
    // assertion makes sure of. Leaving in that gap must neither write nor complain.
    app.wait(170ms);
    ASSERT_EQ(app.engine().model(), nullptr);
    app.runtime().raise(ApplicationExit{});
    EXPECT_EQ(app.savedText(), before);
    EXPECT_THAT(app.toasts(), IsEmpty());
}

TEST(Saving, LeavesOutAConnectorThatIsBeingDrawn) {
    auto app = editing({auxiliary("a"), element(Kind::Addition, "sum"), connector("a", "sum")});
    app.tap(app.toolPoint("arrowTool"));
    app.press(app.pointOn("a"));
    app.slide(app.pointOn("sum"));
    // The finger is still down: the connector already ends at the sum, yet it isn't part of the
    // model until the release.
    ASSERT_EQ(app.element<Connector>("connector 1").terminal(), &app.element("sum"));
    app.wait(10s);
    // Proves that a save did take place, so that the missing connector below means something.
    EXPECT_THAT(app.savedText(), HasSubstr("_lastSaved"));
    EXPECT_THAT(app.savedText(), Not(HasSubstr("connector 1")));

    app.cancel();
    app.wait(200ms);
    EXPECT_FALSE(app.has("connector 1"));
    // The link that the model came with must survive the cancelled one between the same two
    // elements.
    EXPECT_THAT(app.inputsOf("sum"), SizeIs(1));
    EXPECT_TRUE(isSound(app));
}

// Each case carries a fault and a piece of text that only the faulty file contains. After opening
// and leaving, that text must be gone from the saved file, while the backup matches the original
// to the letter.
TEST(Opening, ARepairedModelIsAnnouncedAndItsOriginalKept) {
    const struct {
        std::string original;
        std::string repaired;
    } cases[] = {
        {modelFile({auxiliary("a"), connector("a", "nobody")}), "nobody"},
        // No run can go back in time, and the settings never let the stop come before the start.
        {modelFile({auxiliary("a")}, Sketch().with("_startTime", 50).with("_stopTime", 20)),
         R"("_stopTime":20)"},
        {modelFile({auxiliary("a")}, Sketch().with("_particleSize", 0.5)),
         R"("_particleSize":0.5)"},
        {modelFile({container("t").withJson("wF", "-1")}), R"("wF":-1)"}};
    for (const auto& [original, repaired] : cases) {
        ModelDriver app(original);
        ASSERT_THAT(app.host().alerts, SizeIs(1)) << repaired;
        EXPECT_EQ(app.host().alerts[0].title, "File corrupted!");
        app.goBack();
        EXPECT_THAT(app.savedText(), Not(HasSubstr(repaired)));
        EXPECT_EQ(app.host().files().read(app.host().documentsFolder() / "Test model.qbr.bak"),
                  original);
    }
}

TEST(Opening, AStopTimeAfterTheStartIsReadAsWritten) {
    ModelDriver app(
        modelFile({auxiliary("a")}, Sketch().with("_startTime", 20.5).with("_stopTime", 21)));
    EXPECT_THAT(app.host().alerts, IsEmpty());
    EXPECT_EQ(app.model().settings.startTime, 20.5);
    EXPECT_EQ(app.model().settings.stopTime, 21);
}

TEST(Opening, NothingSavesOverAnOriginalThatCouldNotBeKept) {
    auto app = editing();
    app.goBack();
    // Two elements of the same title make the file one that needs repair.
    const std::string original = modelFile({auxiliary("a"), auxiliary("a")});
    app.host().files().write(app.app().modelManager.pathOf(ModelDriver::modelName), original);
    // With all changes failing, the backup can't be written on opening.
    app.host().files().failAllChanges(true);
    app.open();
    app.host().files().failAllChanges(false);
    // Now the disk works again except for one change on the way out. As long as the backup isn't
    // there, the repaired model must not replace the original.
    app.host().files().failChange(1);
    app.goBack();
    EXPECT_EQ(app.savedText(), original);
}

TEST(Undo, GoesToTheStartAndBackAndKeepsTheView) {
    auto app = editing();
    app.drop("auxTool", {300, 300});
    app.drop("addition", spot);
    app.putToolDown();
    app.pinch({800, 200}, 1.2);
    const View view = app.canvas().view().current();
    app.drag(app.pointOn("addition 1"), {600, 600});

    // Two drops and a move make three edits, so the fourth tap finds nothing left and must do no
    // harm. The pinch isn't an edit, so the view stays put.
    for (int step = 0; step < 4; ++step)
        app.tap("undo");
    EXPECT_THAT(app.model().elements(), IsEmpty());
    for (int step = 0; step < 4; ++step)
        app.tap("redo");
    EXPECT_THAT(app.pointOn("addition 1"), IsAt(Point{600, 600}));
    EXPECT_EQ(app.canvas().view().current(), view);
    EXPECT_TRUE(isSound(app));
}

TEST(Undo, ChecksAModelInPoorHealthAgain) {
    auto app = editing();
    app.drop("addition", spot);
    app.drop("auxTool", {300, 300});
    // The addition has no inputs, so playing finds fault with the model and the button turns red.
    app.tap("play");
    app.tap("undo");
    // This undo only takes away the auxiliary; the faulty addition goes with the next one, and the
    // button recovers.
    EXPECT_TRUE(app.shows("playRed"));
    app.tap("undo");
    EXPECT_FALSE(app.shows("playRed"));
}

TEST(Titles, OneThatIsTakenOrStandsForAnEmptySlotIsRefused) {
    auto app = editing({auxiliary("a"), auxiliary("b"), connector("a", "b")});
    for (const char* title : {"b", "a>b", "missing", ""})
        EXPECT_FALSE(app.element("a").updateTitle(title)) << title;
    // Titles differ by case, so "B" is free although "b" is taken. The rename must also reach the
    // inputs of b, which are listed by title.
    EXPECT_TRUE(app.element("a").updateTitle("B"));
    EXPECT_TRUE(app.shows("B"));
    EXPECT_EQ(app.inputsOf("b").front(), "B");
    EXPECT_TRUE(isSound(app));
}

} // namespace
} // namespace quibra
