/*
 * Drives text editors with taps, keys, drags and waits, and checks their text, the edit phases
 * they report and the pixels they draw. The fixture places the editors it adds at one point and
 * records their phases in one shared list, so with two editors the phases interleave, and those of
 * an earlier step stay until a test clears them. Pixels are judged by the box around whatever
 * differs from the corner of the screen, so that corner must stay background.
 */
#include "platform/controls/textEditor.hpp"

#include "driver/rig.hpp"
#include "platform/controls/scrollView.hpp"
#include "platform/core/strings.hpp"

#include <gmock/gmock.h>

namespace quibra {
namespace {

using enum EditPhase;
using testing::ElementsAre;
using testing::IsEmpty;

class TextEditorTest : public testing::Test {
protected:
    static constexpr Point middle{200, 100};
    static EditorOptions line() { return {.size = {200, 30}}; }
    static EditorOptions box() { return {.size = {200, 60}, .isMultiLine = true}; }

    TextEditor& add(const EditorOptions& options, Group* group = nullptr) {
        auto& editor =
            (group ? *group : rig.stage().root()).add<TextEditor>(rig.runtime(), options);
        editor.setPosition(middle);
        editor.userInput.connect(editor, [this](EditPhase phase) { phases.push_back(phase); });
        return editor;
    }

    void control(const std::string& key) { rig.pressKey({.name = key, .control = true}); }

    // The box around the pixels that differ from the corner of the screen.
    std::optional<Box> ink() {
        const Bitmap& picture = rig.render();
        std::optional<Box> found;
        for (std::size_t index = 0; index < picture.pixels.size(); ++index) {
            if (picture.pixels[index] == picture.pixels.front())
                continue;
            const std::size_t row = index / picture.width;
            const Point at{double(index % picture.width), double(row)};
            // Joins the positions of pixels, not their areas: ink in columns 10 to 12 has a width
            // of 2.
            found = found.value_or(Box::around(at, {})).joined(Box::around(at, {}));
        }
        return found;
    }

    Rig rig{{.screen = {400, 200}}};
    std::vector<EditPhase> phases;
};

TEST_F(TextEditorTest, AnEditBeginsWithATapAndEndsOnce) {
    TextEditor& editor = add(line());
    editor.setText("tu");
    // This handler answers true for b, yet the b typed during the edit must still reach the text.
    rig.runtime().input.onKey(editor, [](const KeyEvent& key) { return key.name == "b"; });
    rig.type("lost");
    EXPECT_THAT(phases, IsEmpty());

    rig.tap(middle);
    rig.type("b");
    rig.pressKey({.name = "left"});
    // The line break submits and ends the edit, so the rest is not typed, and no Ended follows
    // Submitted.
    rig.type("\nlost");
    EXPECT_EQ(editor.text(), "tub");
    EXPECT_THAT(phases, ElementsAre(Began, Editing, Submitted));

    phases.clear();
    editor.takeKeyboardFocus();
    // The editor that loses the focus reports Ended before the new one reports Began.
    add(line()).takeKeyboardFocus();
    EXPECT_FALSE(editor.isEditing());
    EXPECT_THAT(phases, ElementsAre(Began, Ended, Began));
}

TEST_F(TextEditorTest, EditsOtherScriptsByWholeCharacters) {
    TextEditor& editor = add(line());
    editor.takeKeyboardFocus();
    rig.type("Öl вода 水🙂ماء🙂");
    // The smiley and the Ö take several bytes each in UTF-8, and one key press must remove the
    // whole of each.
    rig.pressKey({.name = "backspace"});
    rig.pressKey({.name = "home"});
    rig.pressKey({.name = "delete"});
    EXPECT_EQ(editor.text(), "l вода 水🙂ماء");
}

TEST_F(TextEditorTest, LinesPastedIntoOneLineAreJoined) {
    TextEditor& source = add(box());
    source.takeKeyboardFocus();
    rig.type("one\n<b>two");
    EXPECT_EQ(source.text(), "one\n<b>two");
    control("a");
    control("x");
    EXPECT_EQ(source.text(), "");

    TextEditor& target = add(line());
    target.takeKeyboardFocus();
    // The line break turns into a space, while the tag stays plain text.
    control("v");
    EXPECT_EQ(target.text(), "one <b>two");
}

TEST_F(TextEditorTest, ACorrectionByAListenerKeepsTheCaretAndIsNotUndone) {
    TextEditor& editor = add(line());
    editor.userInput.connect(editor, [&](EditPhase phase) {
        editor.setText(phase == Began ? "19"
                                      : replacedAll(replacedAll(editor.text(), ",", "."), " ", ""));
    });
    editor.takeKeyboardFocus();
    rig.pressKey({.name = "left"});
    // Typed between 1 and 9: the space is taken out again, 0 gives 109, the comma becomes the
    // point of 10.9, and 5 makes 10.59. That works only if the caret keeps its place through each
    // setText.
    rig.type(" 0,5");
    EXPECT_EQ(editor.text(), "10.59");
    // The first undo takes back the 5. The second must not bring back the comma that the listener
    // replaced.
    control("z");
    control("z");
    EXPECT_EQ(editor.text(), "10.9");
}

TEST_F(TextEditorTest, AFingerPlacesTheCaretAndSelectsAlsoWhenScaledAndCentred) {
    TextEditor& editor = add({.size = {190, 30}, .align = Align::Centre});
    editor.setScale(2);
    editor.setText("0000 0000");
    editor.takeKeyboardFocus();
    const double digit = 18; // on the screen
    // The space stands in the middle and is about half a digit wide, so 0.25 + 1 digits to the
    // right lies the boundary behind the first 0 of the second word.
    rig.tap(middle + Point{digit * 1.25, 0});
    rig.type("1");
    EXPECT_EQ(editor.text(), "0000 01000");

    rig.doubleTap(middle - Point{digit * 3, 0});
    rig.type("22222");
    EXPECT_EQ(editor.text(), "22222 01000");

    // The centred text is now ten digits and a space, 10.5 digits wide, and starts 5.25 left of
    // the middle. The boundary behind 01 is then 2.25 to the right, and the drag from there
    // selects the last 000.
    rig.drag(middle + Point{digit * 2.25, 0}, {399, 0});
    rig.pressKey({.name = "delete"});
    EXPECT_EQ(editor.text(), "22222 01");
}

TEST_F(TextEditorTest, ADragThatStartsOnAnIdleEditorScrollsAndClipsIt) {
    auto& view = rig.stage().root().add<ScrollView>(rig.runtime(), Size{400, 100}, Axis::Vertical);
    view.setContentLength(1000);
    add(line(), &view.content()).setText("HHH");
    // The view ends at y 100, halfway down the editor, so the letters are cut off after row 99.
    EXPECT_EQ(ink().value().bottom, 99);

    rig.drag(middle - Point{0, 5}, middle - Point{0, 50});
    EXPECT_THAT(phases, IsEmpty());
    EXPECT_LT(ink().value().bottom, 80);
}

TEST_F(TextEditorTest, ShowsItsPlaceholderAndBlinksOnlyWhileEditing) {
    TextEditor& editor = add({.size = {200, 30}, .placeholder = "Enter a name"});
    EXPECT_FALSE(ink());
    editor.takeKeyboardFocus();
    EXPECT_GT(ink().value().width(), 80);

    // With transparent text the caret is the only ink left, so its blinking shows by itself.
    editor.setTextColor(colors::transparent);
    rig.type("secret");
    EXPECT_LT(ink().value().width(), 3);
    rig.wait(600ms);
    EXPECT_TRUE(rig.stage().needsRedraw());
    EXPECT_FALSE(ink());

    rig.type("\n");
    EXPECT_FALSE(ink());
    // While editing, 600 ms were enough to ask for a redraw; after the submission not even 2 s may
    // do so.
    rig.wait(2s);
    EXPECT_FALSE(rig.stage().needsRedraw());
}

TEST_F(TextEditorTest, ScrollsTheCaretIntoViewAndBackToTheStartAfterwards) {
    for (const EditorOptions& options : {line(), box()}) {
        TextEditor& editor = add(options);
        editor.takeKeyboardFocus();
        // The spaces or line breaks push the H out of view, which leaves the caret as the only
        // ink.
        rig.type("H" + std::string(80, options.isMultiLine ? '\n' : ' '));
        const Box caret = ink().value();
        EXPECT_LT(caret.width(), 3);
        EXPECT_GT(caret.height(), 16);
        EXPECT_TRUE(editor.contentBounds().contains(caret.at(anchors::bottomRight)));

        rig.runtime().input.dropKeyboardFocus();
        // The editor spans x 100 to 300, so ink that begins near 107 and is wider than a caret is
        // the H, back in view.
        EXPECT_NEAR(ink().value().left, 107, 2);
        EXPECT_GT(ink().value().width(), 6);
        editor.removeSelf();
    }
}

TEST_F(TextEditorTest, MayBeRemovedByItsOwnListener) {
    for (const EditPhase last : {Began, Editing, Submitted}) {
        TextEditor& editor = add(line());
        editor.userInput.connect(editor, [&](EditPhase phase) {
            if (phase == last)
                editor.removeSelf();
        });
        rig.tap(middle);
        rig.type("ab\n");
        rig.wait(1s);
        // The rest of the typing still comes after the removal, but the removed editor must report
        // nothing more.
        EXPECT_EQ(phases.back(), last);
        EXPECT_EQ(rig.runtime().input.keyboardFocus(), nullptr);
    }
}

} // namespace
} // namespace quibra
