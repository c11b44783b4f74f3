/*
 * Checks how typed text becomes a number, first through readEntry alone and then through the
 * fields of a driven app. There an entry is followed from the keystrokes, through the text that
 * the editor shows, to the value that the element stores. The device and system given to editing
 * choose between two behaviours: tidying and warning at every keystroke, or leaving the text alone
 * until the edit ends.
 */
#include "DUV/quibraEngine/editors/numberEntry.hpp"

#include "DUV/quibraEngine/elements/operators/graphicalFn.hpp"
#include "support/panels.hpp"

namespace quibra {
namespace {

using testing::ElementsAre;
using testing::IsEmpty;

constexpr const char* warning = "Enter a valid number with separators.";

TEST(NumberEntry, ReadsDecimalsEverywhereAndHexadecimalsInRanges) {
    // A comma counts as the decimal point, so 1,000.5 holds two of them and gives nothing, while a
    // space is dropped. A double can tell 1.000000000000001 from 1, so the exact comparison shows
    // that the last digit is rounded away.
    const std::pair<const char*, std::optional<double>> cases[]{
        {"1,5", 1.5},  {"1 000", 1000}, {"+.5e1", 5}, {"-3.", -3},  {"1.000000000000001", 1},
        {"", {}},      {"-", {}},       {"12a", {}},  {"inf", {}},  {"nan", {}},
        {"1e999", {}}, {"1,000.5", {}}, {"0x", {}},   {"0x-1", {}}, {"0x1.8", {}},
    };
    for (const auto& [text, number] : cases) {
        EXPECT_EQ(readEntry(text, propertyNumbers), number) << text;
        EXPECT_EQ(readEntry(text, rangeNumbers), number) << text;
    }
    EXPECT_EQ(readEntry("-0x1F", rangeNumbers), -31);
    EXPECT_EQ(readEntry("-0x1F", propertyNumbers), std::nullopt);
}

TEST(NumberEntry, TidiesAndWarnsAtEveryKeystroke) {
    auto app = editing({auxiliary("a", 7)}, {}, {.rig = {.system = {.isDevice = true}}});
    openEditor(app, "a");
    typeInto(app, "Value", "-1 0,5");
    TextEditor& editor = editorIn(app, "Value");
    EXPECT_EQ(editor.options().keyboard, Keyboard::NumbersAndPunctuation);
    EXPECT_EQ(editor.text(), "-10.5");
    EXPECT_THAT(app.toasts(), IsEmpty());

    // The texts -10.5a and -10.5ab are both refused, so each letter adds a toast, and the red
    // lasts until both are gone.
    app.type("ab");
    EXPECT_EQ(editor.textColor(), colors::red);
    EXPECT_THAT(app.toasts(), ElementsAre(warning, warning));
    app.pressKey({.name = "backspace"});
    app.pressKey({.name = "backspace"});
    EXPECT_EQ(editor.textColor(), colors::black);
    app.pressKey({.name = "return"});

    // None of these gives a number, 1e999 because it overflows a double, so the field returns to
    // the last one stored.
    for (const char* entry : {"12a", "", "-", "1e999"}) {
        enter(app, "Value", entry);
        EXPECT_EQ(app.element("a").initValue(), -10.5) << entry;
        EXPECT_EQ(shownIn(app, "Value"), "-10.5") << entry;
    }
}

TEST(NumberEntry, WaitsForTheEndOfTheEditOnAnAndroidDevice) {
    struct Field {
        const char* element;
        const char* label;
        const char* before;
        std::function<double(ModelDriver&)> stored;
    };
    // In the property editor and in the curve editor.
    const Field fields[]{
        {"a", "Value", "7", [](ModelDriver& app) { return app.element("a").initValue(); }},
        {"f", "xMax", "100",
         [](ModelDriver& app) { return app.element<GraphicalFn>("f").curve().xMax; }},
    };
    for (const auto& [element, label, before, stored] : fields) {
        auto app = editing({auxiliary("a", 7), quibra::element(Kind::GraphicalFn, "f").at(0.2, 0)},
                           {}, {.rig = {.system = {.os = Os::Android, .isDevice = true}}});
        openEditor(app, element);
        enter(app, label, "12a");
        EXPECT_EQ(shownIn(app, label), before);

        // Nothing is tidied before return: the blank and the comma stay until then, and 1000.5
        // replaces them.
        typeInto(app, label, "1 000,5");
        EXPECT_EQ(editorIn(app, label).options().keyboard, Keyboard::Phone);
        EXPECT_EQ(editorIn(app, label).text(), "1 000,5");
        app.pressKey({.name = "return"});
        EXPECT_EQ(stored(app), 1000.5);
        EXPECT_EQ(shownIn(app, label), "1000.5");
        EXPECT_THAT(app.toasts(), IsEmpty());
    }
}

TEST(NumberEntry, TheEarlierNumberGoesThroughTheRowsRuleAgain) {
    // This tank may not start below zero. Typing oops brings back the earlier -5, which the row
    // then raises to 0 just as it does a typed -5.
    for (const char* entry : {"-5", "oops"}) {
        auto app = editing({container("tank", -5)});
        openEditor(app, "tank");
        enter(app, "Initial Amount", entry);
        EXPECT_EQ(app.element("tank").initValue(), 0) << entry;
        EXPECT_EQ(shownIn(app, "Initial Amount"), "0") << entry;
    }
}

} // namespace
} // namespace quibra
