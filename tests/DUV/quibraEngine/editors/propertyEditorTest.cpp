/*
 * Drives the property editor through opening, retargeting, closing and the loss of its element,
 * and checks where an unfinished edit ends up. The tests leave an edit under way with typeInto and
 * then end it by some other event: another element, the close, a suspended app or a deletion. An
 * edit belongs to the element it was begun on, and is applied there unless that element goes. The
 * later tests cover titles, and how fields and rows behave while the list scrolls.
 */
#include "DUV/quibraEngine/elements/container/container.hpp"
#include "support/panels.hpp"
#include "support/runs.hpp"

namespace quibra {
namespace {

using testing::ElementsAre;
using testing::HasSubstr;

ModelDriver editingTwo() {
    return editing({auxiliary("a", 1).at(0.1, 0), auxiliary("b", 2).at(-0.1, 0)});
}

TEST(PropertyEditor, AppliesAnEditToItsOwnElementWhenItRetargetsOrCloses) {
    auto app = editingTwo();
    // Taken before the panel opens, so that the last check can show the canvas back in its old
    // place after the close.
    const Point before = app.pointOn("a");
    openEditor(app, "a");
    EXPECT_DOUBLE_EQ(app.find("property list")->contentBounds().right, 1024);
    typeInto(app, "Value", "11");
    // Scrolled away from the top first, or the offset of 0 after retargeting would prove nothing.
    propertyList(app).scrollTo(30);
    openEditor(app, "b");
    EXPECT_EQ(app.app().propertyEditor.element(), &app.element("b"));
    EXPECT_EQ(propertyList(app).offset(), 0);
    // Neither number is confirmed with return: 11 has to be applied by the change to b, and 22 by
    // the close.
    typeInto(app, "Value", "22");
    closeEditor(app);

    EXPECT_EQ(app.element("a").initValue(), 11);
    EXPECT_EQ(app.element("b").initValue(), 22);
    EXPECT_FALSE(app.shows("property editor"));
    EXPECT_EQ(app.runtime().input.keyboardFocus(), nullptr);
    EXPECT_EQ(app.editSession().mode(), CanvasMode::None);
    EXPECT_THAT(app.pointOn("a"), IsAt(before));
}

TEST(PropertyEditor, StaysOpenWhenOpenedAgainOnItsWayOut) {
    auto app = editingTwo();
    openEditor(app, "a");
    app.editSession().close();
    // Long enough for the close to be under way, but not over. The full second after the second
    // opening would let a close that was not called off take the panel away.
    app.wait(100ms);
    app.editSession().open(app.element("b"));
    app.wait(1s);
    EXPECT_EQ(shownIn(app, "Value"), "2");
}

// Of every panel in which the user types.
TEST(PropertyEditor, AnEditUnderWayInAnyPanelIsInTheFileWhenTheAppGoes) {
    struct Entry {
        std::string element; // whose panel opens by a double tap, or none for the settings
        std::string field;
        std::string typed;
        std::string saved;
    };
    // The typed text and the saved one can differ: 4,25 is entered with a comma and has to reach
    // the file as the number 4.25.
    const Entry entries[]{
        {"a", "Unit", "barrels", R"("unit":"barrels")"},
        {"a", "Value", "4,25", R"("_initValue":4.25)"},
        {"f", "yMax", "43", R"("yMax":43)"},
        {"", "Stop time:", "42", R"("_stopTime":42)"},
    };
    for (const Entry& entry : entries) {
        for (const SystemEvent& event :
             {SystemEvent{ApplicationSuspend{}}, SystemEvent{ApplicationExit{}}}) {
            auto app = editing({auxiliary("a", 1), element(Kind::GraphicalFn, "f").at(0.2, 0)});
            if (entry.element.empty()) {
                app.tap("settings");
                app.wait(200ms);
            } else {
                openEditor(app, entry.element);
            }
            typeInto(app, entry.field, entry.typed);
            // Return is not pressed, so the event itself has to apply the edit before the text is
            // saved.
            app.runtime().raise(event);
            std::string saved = app.savedText();
            // Without blanks and line breaks the expected pieces match however the file is laid
            // out.
            std::erase_if(saved, [](char c) { return c == ' ' || c == '\n'; });
            EXPECT_THAT(saved, HasSubstr(entry.saved)) << entry.field;
        }
    }
}

TEST(PropertyEditor, ClosesAndDropsTheEditWhenItsElementGoes) {
    const std::function<void(ModelDriver&)> losses[]{
        [](ModelDriver& app) { app.element("a").deleteSelf(); },
        [](ModelDriver& app) { app.engine().undo(); },
        [](ModelDriver& app) { app.engine().deleteModel(); },
    };
    for (const auto& lose : losses) {
        for (const char* field : {"title", "Value", "Description"}) {
            auto app = editingTwo();
            // Gives the undo below a state to go back to.
            app.engine().captureUndoState();
            openEditor(app, "a");
            typeInto(app, field, "77");
            lose(app);
            app.wait(1s);
            EXPECT_FALSE(app.shows("property editor"));
            EXPECT_TRUE(app.shows("settings"));
            // The model itself is gone after deleteModel, so it is asked for before the element.
            // Where an a still stands, the 77 must not have reached it.
            if (app.engine().model() && app.has("a")) {
                EXPECT_EQ(app.element("a").initValue(), 1);
            }
            EXPECT_TRUE(isSound(app));
        }
    }
}

TEST(PropertyEditor, OpensNeitherOnACurveWhileItIsOpenNorDuringARun) {
    auto app = editing({auxiliary("a").at(0.1, 0), element(Kind::GraphicalFn, "f").at(-0.1, 0)},
                       steps(400));
    openEditor(app, "a");
    openEditor(app, "f");
    EXPECT_FALSE(app.shows("curve editor"));
    EXPECT_EQ(app.app().propertyEditor.element(), &app.element("a"));
    closeEditor(app);

    app.tap("play");
    app.wait(500ms);
    openEditor(app, "a");
    EXPECT_FALSE(app.shows("property editor"));
    EXPECT_EQ(app.editSession().mode(), CanvasMode::Play);
}

TEST(PropertyEditor, RenamesUnlessTheTitleIsEmptyOrTaken) {
    auto app = editing({auxiliary("a"), auxiliary("b"), connector("a", "b")});
    openEditor(app, "a");
    // The connector is titled a>b, so the entry with blanks round it is refused only if it is
    // trimmed before it is compared. No element here is called missing, yet that is refused as
    // well.
    for (const char* refused : {"", "   ", "b", " a>b ", "missing"}) {
        enter(app, "title", refused);
        EXPECT_EQ(shownIn(app, "title"), "a") << refused;
    }
    // The long title needs more height than the short one, and the list has to make room by
    // starting lower.
    const double listTop = propertyList(app).contentBounds().top;
    const std::string title = "The birth rate of the rabbits that live on the hill";
    enter(app, "title", "  " + title + " ");
    EXPECT_EQ(shownIn(app, "title"), title);
    EXPECT_GT(propertyList(app).contentBounds().top, listTop + 10);

    closeEditor(app);
    reopen(app);
    // The link has to find its origin under the new title once the file is read again.
    EXPECT_THAT(app.inputsOf("b"), ElementsAre(title));
}

TEST(PropertyEditor, ShowsTheTitleOfAControlButLeavesIt) {
    auto app = editing({element(Kind::Step, "step 1")});
    openEditor(app, "step 1");
    enter(app, "title", "other");
    EXPECT_EQ(shownIn(app, "title"), "step 1");
}

TEST(PropertyEditor, AFieldBeingTypedIntoScrollsWithTheListAndIsClippedByIt) {
    auto app = editing({auxiliary("a")}, {}, {.rig = {.screen = {667, 375}}});
    openEditor(app, "a");
    typeInto(app, "Unit", "HHHHHH");
    const TextEditor& editor = editorIn(app, "Unit");
    ScrollView& list = propertyList(app);
    const double top = list.contentBounds().top;
    // Scrolling by the distance from the list's top to the field's centre puts that edge right
    // across the middle of the field, so one half should be hidden and the other drawn.
    list.scrollTo(editor.contentBounds().centre().y - top);
    app.frame();
    const Box box = editor.contentBounds();
    EXPECT_NEAR(box.centre().y, top, 1);
    // Counts the dark pixels of the field's box between two heights. The callers stay a pixel away
    // from the list's edge, where the two halves meet.
    const auto inkBetween = [&app, &box](double from, double to) {
        const auto picture = app.render();
        int dark = 0;
        for (int y = int(from); y < int(to); ++y) {
            for (int x = int(box.left); x < int(box.right); ++x)
                dark += picture.at(x, y).red < 0.5 ? 1 : 0;
        }
        return dark;
    };
    EXPECT_EQ(inkBetween(box.top, top - 1), 0);
    EXPECT_GT(inkBetween(top + 1, box.bottom), 0);

    EXPECT_TRUE(editor.isEditing());
    app.pressKey({.name = "return"});
    EXPECT_EQ(app.element("a").unit(), "HHHHHH");
}

TEST(PropertyEditor, ADragThatStartsOnARowScrollsAndATapThatStopsItChangesNothing) {
    auto app = editing({container("tank")}, {}, {.rig = {.screen = {667, 375}}});
    const auto& tank = app.element<Container>("tank");
    const Color color = tank.liquidColor();
    openEditor(app, "tank");
    // The drag begins on a number field of a screen too low for the whole list. It has to scroll
    // without giving that field the keyboard.
    const Point field = app.centreOf("Initial Amount field");
    app.drag(field, field + Point{0, -120});
    ASSERT_TRUE(propertyList(app).isGliding());
    const Point green = app.find("color wheel")->contentBounds().at({0.8, 0.72});
    // The list is still gliding, so this tap is used up by stopping it. The same point picks the
    // colour at the second tap, which shows that the first one did land on the wheel.
    app.tap(green);
    EXPECT_EQ(app.runtime().input.keyboardFocus(), nullptr);
    EXPECT_EQ(tank.liquidColor(), color);
    app.tap(green);
    EXPECT_NE(tank.liquidColor(), color);
}

} // namespace
} // namespace quibra
