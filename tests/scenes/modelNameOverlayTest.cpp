/*
 * Checks the overlay that asks for a name when a model is made, renamed or duplicated. The driver
 * opens it from a control, types into its field and accepts, and a test then looks at the list,
 * the saved documents and any toast. A refused name leaves the overlay open and the folder as it
 * was.
 */
#include "support/libraryDriver.hpp"

#include <gmock/gmock.h>

namespace quibra {
namespace {

using namespace testing;

// Lies outside the overlay's card, where a tap dismisses it.
constexpr Point onBackdrop{60, 700};

TEST(NameOverlay, MakesModelsInAnyScript) {
    LibraryDriver app(withModels({"old"}));
    for (const std::string name : {"Lake  level", "Озеро", "湖の水位", "بحيرة 🌊"}) {
        // The blanks around the name are dropped, but the two inside "Lake  level" stay.
        app.enterName("new model", "  " + name + " ");
        EXPECT_FALSE(app.shows("Model name"));
        EXPECT_EQ(app.listed().front(), name);
        EXPECT_TRUE(app.shows(name));
        EXPECT_THAT(app.documents()[name + ".qbr"], HasSubstr(name));
    }
}

TEST(NameOverlay, RenamesInPlaceAndDuplicatesToTheFront) {
    LibraryDriver app(withModels({"a", "b"}));
    app.select("b");
    // Names that differ only in case don't clash, and the renamed model keeps its place in the
    // list.
    app.enterName("rename", "A");
    EXPECT_THAT(app.listed(), ElementsAre("a", "A"));

    app.select("A");
    app.tap("duplicate");
    app.wait(500ms);
    // The field offers the model's own name, so typing adds to it: A becomes A copy.
    app.type(" copy\n");
    app.acceptName();
    EXPECT_THAT(app.listed(), ElementsAre("A copy", "a", "A"));
    // The mark was written for b, so it shows that the contents came through both the renaming and
    // the copying.
    EXPECT_THAT(app.documents()["A copy.qbr"], HasSubstr("was b"));
    EXPECT_FALSE(app.shows("Cancel"));
}

TEST(NameOverlay, StaysOpenForANameThatWillNotDo) {
    const std::string taken = "That name's taken. Try another.";
    const std::string bad = "That name can't be used for a file. Try another.";
    // Names that would lead out of the folder, or that are too long for a file, are refused.
    // Blanks alone and the prompt's own text count as no name at all.
    for (const auto& [name, toast] : Files{{"a", taken},
                                           {"../a", bad},
                                           {"..", bad},
                                           {std::string(900, 'W'), bad},
                                           {"  ", ""},
                                           {"Enter a name", ""}}) {
        LibraryDriver app(withModels({"a"}));
        app.enterName("new model", name);
        EXPECT_EQ(app.toast(), toast) << name;
        EXPECT_TRUE(app.shows("accept name")) << name;
        EXPECT_THAT(app.documents(), SizeIs(1));
    }
}

TEST(NameOverlay, ShowsAnEmptyBoxAfterAnEditThatLeftTheFieldEmpty) {
    for (const char* control : {"new model", "rename"}) {
        LibraryDriver app(withModels({"a"}));
        if (control == std::string("rename"))
            app.select("a");
        app.typeName(control, "b");
        // Deleting the one typed letter leaves nothing, and the prompt must not come back into the
        // box.
        app.pressKey({.name = "backspace"});
        app.pressKey({.name = "return"});
        EXPECT_FALSE(app.shows("Enter a name")) << control;
        EXPECT_FALSE(app.shows("b")) << control;
        app.acceptName();
        EXPECT_TRUE(app.shows("accept name")) << control;
        EXPECT_THAT(app.listed(), ElementsAre("a")) << control;
    }
}

TEST(NameOverlay, RefusesADuplicateUnderTheNameItOffers) {
    LibraryDriver app(withModels({"a"}));
    app.select("a");
    app.tap("duplicate");
    app.wait(500ms);
    // The offered name is that of the original, so accepting it unchanged is refused like any
    // other taken name.
    app.acceptName();
    EXPECT_EQ(app.toast(), "That name's taken. Try another.");
    EXPECT_TRUE(app.shows("accept name"));
    EXPECT_THAT(app.documents(), SizeIs(1));
}

TEST(NameOverlay, KeepsTheTypedTextOnlyAfterARefusal) {
    LibraryDriver app(withModels({"a", "b"}));
    app.select("a");
    app.typeName("rename", "forgotten\n");
    // Tapping the field again starts from the model's name and not from what was typed before: a
    // and 1 make a1.
    app.tap("forgotten");
    app.type("1\n");
    EXPECT_TRUE(app.shows("a1"));

    app.typeName("a1", "b");
    app.acceptName();
    // After a refusal the typed text stays as the starting point, so b and 2 make b2.
    app.tap("b");
    app.type("2");
    app.acceptName();
    EXPECT_THAT(app.listed(), ElementsAre("b2", "b"));
}

TEST(NameOverlay, IsDismissedByItsBackdropOnceItHasArrived) {
    LibraryDriver app(withModels({"a"}));
    app.select("a");
    app.tap("rename");
    // The overlay is still arriving, so this tap on the backdrop doesn't dismiss it. Nor does the
    // later one on its title.
    app.tap(onBackdrop);
    app.wait(500ms);
    app.type("b");
    app.tap("Model name");
    app.wait(500ms);
    ASSERT_TRUE(app.shows("Model name"));

    app.tap(onBackdrop);
    app.wait(300ms);
    EXPECT_FALSE(app.app().scenes.overlay());
    EXPECT_THAT(app.listed(), ElementsAre("a"));
    // Dismissing the overlay keeps the selection.
    EXPECT_TRUE(app.shows("Cancel"));
}

TEST(NameOverlay, ActsOnceOnADoubleTap) {
    LibraryDriver app;
    app.typeName("new model", "a");
    // A second acceptance would find the name taken by the first and raise a toast.
    app.doubleTap(app.centreOf("accept name"));
    EXPECT_THAT(app.listed(), ElementsAre("a"));
    EXPECT_THAT(app.toasts(), IsEmpty());
}

} // namespace
} // namespace quibra
