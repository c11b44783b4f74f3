/*
 * Runs the model library against a folder of test documents and checks its layout, opening,
 * selection, scrolling, deletion and sharing. The library under test is a scene of its own whose
 * exits append to lists, so a test can see what would have been opened or toured without leaving
 * the scene. Gestures go in through the driver, and results are read from the visible controls,
 * the selection, the documents and the simulated host. Several tests change files behind the
 * library's back and then resume the app or show the scene again, which makes it read the folder
 * anew.
 */
#include "scenes/modelLibrary/modelLibrary.hpp"

#include "scenes/sceneNames.hpp"
#include "support/libraryDriver.hpp"

#include <gmock/gmock.h>
#include <nlohmann/json.hpp>

namespace quibra {
namespace {

using namespace testing;

// The app with a library of its own in front, whose exits are only noted.
class Library : public LibraryDriver {
public:
    // The exits capture this object, so it has to stay where it was built: a copy's scene would
    // still note into the original.
    explicit Library(const DriverOptions& options) : LibraryDriver(options) {
        App& services = app();
        services.scenes.define("noting library", [&](Group& view) {
            return std::make_unique<ModelLibrary>(
                view, services.ui, services.scenes, services.modelManager, services.appData,
                ModelLibrary::Exits{[this](const Json& document) { opened.push_back(document); },
                                    [this] { ++titleTaps; },
                                    [this](const HostValues& values) { tours.push_back(values); }});
        });
        services.scenes.gotoScene("noting library");
    }

    // Goes by way of the app's own library, so that the noting one is left and arrived at again.
    // The overlay is hidden before the return.
    void showAgain() {
        app().scenes.gotoScene(sceneNames::modelLibrary);
        app().scenes.hideOverlay();
        app().scenes.gotoScene("noting library");
    }
    // The cast is unchecked and relies on the constructor having defined this name as a
    // ModelLibrary.
    std::vector<std::string> selection() {
        return static_cast<ModelLibrary*>(app().scenes.findScene("noting library"))->selection();
    }
    // Keeps the order of this list, not the order on the screen, so expectations must name the
    // controls in the same order.
    std::vector<std::string> controls() {
        std::vector<std::string> all{"help", "export", "rename", "duplicate", "Cancel", "delete"};
        std::erase_if(all, [this](const std::string& name) { return !shows(name); });
        return all;
    }
    // What the name finds is a child of the tile, so the tile's own origin is that of the parent.
    Point placeOf(std::string_view tile) { return find(tile)->parent()->localToContent({}); }

    std::vector<Json> opened;
    std::vector<HostValues> tours;
    int titleTaps = 0;
};

// Sixty models fill more rows than the screen shows, which gives the grid something to scroll.
DriverOptions withManyModels() {
    std::vector<std::string> names;
    for (int number = 1; number <= 60; ++number)
        names.push_back("m" + std::to_string(number));
    return withModels(names);
}

TEST(Library, LaysTilesOutInRowsAndTellsItsTourWhere) {
    Library app(withModels({"a", "b", "c", "d"}));
    // Columns are 230 apart and four fit: the new model tile is at 167 and c, three columns on, at
    // 167 + 690 = 857. The fifth tile, d, starts the next row, 196 lower.
    EXPECT_EQ(app.placeOf("+"), (Point{167, 168}));
    EXPECT_EQ(app.placeOf("c"), (Point{857, 168}));
    EXPECT_EQ(app.placeOf("d"), (Point{167, 364}));
    app.tap("help");
    app.tap("Quibra!");
    // The tour is told the place of the new model tile, then the place and the name of the first
    // model.
    EXPECT_THAT(app.tours, ElementsAre(FieldsAre(167, 168, 397, 168, "a")));
    EXPECT_EQ(app.titleTaps, 1);

    DriverOptions notched;
    notched.rig.screen = {760, 375};
    notched.rig.system.safeArea.leftInset = 44;
    Library phone(notched);
    phone.tap("help");
    EXPECT_THAT(phone.tours,
                ElementsAre(FieldsAre(265, DoubleEq(157.8), 495, _, "My Quibra Model")));
}

TEST(Library, OpensTheFileAsItIsNow) {
    Library app(withModels({"a", "gone"}));
    FileSystem().write(app.host().documentsFolder() / "a.qbr", modelText("newer"));
    // At 900 ms the hold still counts as a tap. The selecting holds in the other tests last 1050
    // ms.
    app.hold(app.centreOf("a"), 900ms);
    ASSERT_THAT(app.opened, SizeIs(1));
    // The text comes from the file as rewritten after the library had listed it, while the name
    // stays that of the file.
    EXPECT_EQ(app.opened[0]["mark"], "was newer");
    EXPECT_EQ(app.opened[0]["name"], "a");

    app.press(app.centreOf("a"));
    app.cancel();
    FileSystem().remove(app.host().documentsFolder() / "gone.qbr");
    // The file vanished after it was listed, so the tap ends in a toast, opens nothing and drops
    // the tile.
    app.tap("gone");
    EXPECT_THAT(app.opened, SizeIs(1));
    EXPECT_EQ(app.toast(), "Couldn't read the model's file.");
    EXPECT_FALSE(app.shows("gone"));
}

TEST(Library, SelectsByAHoldAndThenByTaps) {
    Library app(withModels({"a", "b"}));
    app.select("new model");
    EXPECT_TRUE(app.shows("Model name"));
    app.wait(500ms);
    app.tap(Point{60, 700}); // on the overlay's backdrop
    app.wait(300ms);
    EXPECT_THAT(app.controls(), ElementsAre("help"));
    app.press(app.centreOf("b"));
    app.wait(1050ms);
    EXPECT_TRUE(app.shows("images/tickButton.png"));
    app.release();
    // Rename and duplicate need exactly one selected model, so they go once a second is added
    // below.
    EXPECT_THAT(app.controls(), ElementsAre("export", "rename", "duplicate", "Cancel", "delete"));
    EXPECT_EQ(app.find("new model")->alpha(), 0.5);

    app.tap("a");
    // While a selection is on, the new model tile is dimmed and its tap does nothing.
    app.tap("new model");
    // The selection keeps the order in which the models were picked, not the order of the tiles.
    EXPECT_THAT(app.selection(), ElementsAre("b", "a"));
    EXPECT_THAT(app.controls(), ElementsAre("export", "Cancel", "delete"));
    EXPECT_FALSE(app.shows("Model name"));

    // A hold on a model that is already selected takes it out again.
    app.select("b");
    EXPECT_THAT(app.selection(), ElementsAre("a"));
    app.tap("Cancel");
    EXPECT_THAT(app.controls(), ElementsAre("help"));
    EXPECT_FALSE(app.shows("images/tickButton.png"));
    EXPECT_THAT(app.opened, IsEmpty());
    app.tap("a");
    EXPECT_THAT(app.opened, SizeIs(1));
}

TEST(Library, AHoldThatIsCancelledDoesNotCostTheNextTap) {
    Library app(withModels({"a", "b"}));
    app.press(app.centreOf("a"));
    app.wait(1050ms);
    // The hold had already selected a, so the cancel doesn't undo that, and the tap on b counts
    // straight away.
    app.cancel();
    app.tap("b");
    EXPECT_THAT(app.selection(), ElementsAre("a", "b"));
}

TEST(Library, AHoldThatTurnsIntoAScrollLeavesTheNextTapToCompleteTheSelection) {
    Library app(withModels({"a", "b"}));
    const Point held = app.centreOf("a");
    app.press(held);
    app.wait(1050ms);
    // Moving on after the hold turns it into a scroll. The first tap on b is then used up in
    // finishing that gesture, and the second one selects.
    app.slide(held + Point{0, 150});
    app.release();
    app.wait(1s);
    app.tap("b");
    EXPECT_THAT(app.selection(), ElementsAre("a"));
    app.tap("b");
    EXPECT_THAT(app.selection(), ElementsAre("a", "b"));
    EXPECT_THAT(app.opened, IsEmpty());
}

TEST(Library, ScrollsFromATileWithoutOpeningOrSelectingIt) {
    Library app(withManyModels());
    app.select("m1");
    app.press(app.centreOf("m9"));
    app.slide({400, 200});
    // Longer than a selecting hold, but the press has become a scroll and so can't select m9 any
    // more.
    app.wait(1500ms);
    app.release();
    EXPECT_FALSE(app.shows("m1"));

    app.drag({400, 700}, {400, 100});
    // The grid is still gliding from the drag, so this tap stops it and doesn't reach the tile
    // under it.
    app.tap(Point{400, 400}); // catches the grid
    for (int flick = 0; flick < 4; ++flick)
        app.drag({400, 700}, {400, 100});
    app.wait(2s);
    // With the new model tile as number 0, m60 is number 60 = 15 x 4, so it stands in the first
    // column of the last row.
    EXPECT_EQ(app.placeOf("m60"), (Point{167, 672}));
    EXPECT_THAT(app.selection(), ElementsAre("m1"));
    EXPECT_THAT(app.opened, IsEmpty());

    app.showAgain();
    EXPECT_TRUE(app.shows("m1"));
    EXPECT_TRUE(app.shows("images/tickButton.png"));
}

TEST(Library, DeletesTheSelectionButNotATileBeneathTheButton) {
    DriverOptions options = withModels({"a", "b", "c", "d"});
    options.rig.screen = {700, 375};
    Library app(options);
    app.select("a");
    app.tap("d");
    // Makes sure that the small screen really puts c under the button, or the test would prove
    // nothing. A tap that went through would show in what is left of c.
    ASSERT_TRUE(app.find("c")->parent()->contentBounds().contains(app.centreOf("delete")));
    const Point second = app.placeOf("a");
    app.tap("delete");
    EXPECT_THAT(app.documents(), ElementsAre(Key("b.qbr"), Key("c.qbr")));
    // The tiles close up: b takes the place that a had, next to the new model tile.
    EXPECT_EQ(app.placeOf("b"), second);
    EXPECT_THAT(app.controls(), ElementsAre("help"));
}

TEST(Library, FollowsTheFolderAndKeepsWhatIsLeftOfTheSelection) {
    Library app(withModels({"a", "b"}));
    const Path folder = app.host().documentsFolder();
    app.select("a");
    app.tap("b");
    FileSystem().remove(folder / "a.qbr");
    FileSystem().write(folder / "c.qbr", modelText("c"));
    // Resuming makes the library read the folder again. The selected a is gone from it, and with b
    // alone left rename is offered again.
    app.runtime().raise(ApplicationResume{});
    EXPECT_TRUE(app.shows("c"));
    EXPECT_THAT(app.selection(), ElementsAre("b"));
    EXPECT_TRUE(app.shows("rename"));

    FileSystem().remove(folder / "b.qbr");
    app.showAgain();
    EXPECT_THAT(app.controls(), ElementsAre("help"));
}

TEST(Library, CutsALongNameOnAWholeCharacter) {
    std::string name;
    // Cyrillic letters take two bytes each in UTF-8, so a cut at an arbitrary byte could leave
    // half a letter.
    for (int word = 0; word < 20; ++word)
        name += "озеро ";
    Library app(withModels({name}));
    const auto& label = dynamic_cast<Text&>(*static_cast<Group*>(app.find(name))->children()[1]);
    EXPECT_THAT(label.text(), AllOf(StartsWith("озеро озеро"), EndsWith("...")));
    // Dumping throws on text that isn't valid UTF-8, which is how a split letter would be noticed.
    EXPECT_NO_THROW(Json(label.text()).dump());
    EXPECT_LT(label.size().height, 110);
}

TEST(Library, SharesByTheSheetOnIos) {
    Library app(withModels({"a", "b #2"}));
    app.select("b #2");
    app.tap("a");
    app.tap("export");
    const std::string folder = urlEncodeSimple("file://" + app.host().documentsFolder().string());
    EXPECT_THAT(app.host().shareSheets,
                ElementsAre(ElementsAre(folder + "/b%20%232.qbr", folder + "/a.qbr")));
    app.host().hasShareSheet = false;
    app.tap("export");
    EXPECT_THAT(app.alerts(), ElementsAre("Alert!: No activity popup"));
}

TEST(Library, SharesByThePlugInOnAndroid) {
    Library app(withModels({"a"}, Os::Android));
    app.select("a");
    // A share that wasn't sent raises no alert, and the selection outlasts it, so export can be
    // tapped again.
    for (const bool sent : {false, true}) {
        app.tap("export");
        app.host().answerShare(sent);
        app.frame();
        EXPECT_EQ(app.alerts().empty(), !sent);
    }
    EXPECT_THAT(app.host().sharedFiles,
                Each(FieldsAre("", "application/quibra",
                               ElementsAre(app.host().documentsFolder() / "a.qbr"))));
    EXPECT_THAT(app.alerts(), ElementsAre("Done: Sharing successful"));
}

} // namespace
} // namespace quibra
