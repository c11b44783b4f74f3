/*
 * Measures texts by their size and by the ink they leave on the fixture's small stage. Sizes show
 * how a text is wrapped, shortened and set in its font, while ink shows what really gets drawn.
 * The helpers replace the stage's content on each call, so a check of ink always concerns the text
 * that was shown last.
 */
#include "platform/display/iconFont.hpp"
#include "platform/display/stageFixture.hpp"

#include <set>

namespace quibra {
namespace {

using testing::AllOf;
using testing::EndsWith;
using testing::StartsWith;

class Texts : public StageFixture {
protected:
    Size sizeOf(const std::string& text, TextStyle style = {}) { return show(text, style).size(); }

    // Clears the root first, so a reference from an earlier call is to a text that is no longer on
    // the stage.
    Text& show(const std::string& text, TextStyle style = {}) {
        root.removeChildren();
        return addAt<Text>(root, {100, 50}, text, style);
    }
};

TEST_F(Texts, EachFontIsItsOwnAndIsFoundByItsFileName) {
    // Five different widths prove five different fonts, since a font that fell back to another
    // would repeat its width and shrink the set.
    std::set<double> widths;
    for (const char* name : {"Roboto-Regular", "Roboto-Light", "Roboto-Bold.ttf", "IndieFlower.ttf",
                             "ArchitectsDaughter"})
        widths.insert(sizeOf("Quibra flows", {fontNamed(name)}).width);
    EXPECT_EQ(widths.size(), 5U);
    EXPECT_EQ(fontNamed("Unheard of"), Font::Roboto);
    // Roboto's digits are 1150 of 2048 units wide.
    EXPECT_NEAR(sizeOf("0000000000", {.size = 10.24}).width, 57.5, 0.1);
}

TEST_F(Texts, BreakAtLineEndsBlanksAndWithinOverlongWords) {
    const Size word = sizeOf("word");
    // Counts lines by dividing the height by that of a single line; a wrap width of 0 means no
    // wrapping.
    const auto lines = [&](const std::string& text, double wrapWidth) {
        return std::lround(sizeOf(text, {.wrapWidth = wrapWidth}).height / word.height);
    };
    EXPECT_EQ(lines("", 0), 1);
    // The pair \r\n is one break and the empty line counts: a, b, nothing, c.
    EXPECT_EQ(lines("a\r\nb\n\nc", 0), 4);
    EXPECT_EQ(lines("word word word", word.width), 3);
    EXPECT_EQ(lines("wordwordword", word.width + 1), 3);
    // Even a width below that of a letter leaves one letter on each line, so wrapping comes to an
    // end.
    EXPECT_EQ(lines("word", 0.01), 4);
    EXPECT_EQ(lines(std::string(7000, '0'), sizeOf("0000000").width), 1000);
    // A wrapped text is as wide as its wrap width, however short its line.
    EXPECT_EQ(sizeOf("a", {.wrapWidth = 150}).width, 150);
    EXPECT_EQ(sizeOf("a\tb"), sizeOf("a b"));
}

TEST_F(Texts, AlignWithinTheirBox) {
    // The box is 180 wide around x = 100 and so spans 10 to 190. The letter must cover its own
    // probe and leave the other two as paper.
    for (const auto& [align, x] :
         {std::pair{Align::Left, 22}, {Align::Centre, 100}, {Align::Right, 178}}) {
        show("I", {Font::RobotoBold, 80, colors::black, align, 180});
        const Bitmap bitmap = render();
        for (const int probe : {22, 100, 178})
            EXPECT_EQ(bitmap.at(probe, 50), probe == x ? colors::black : colors::paper) << x;
    }
}

TEST_F(Texts, ShowEveryChangeAndHaveTheSameInkAtAnyDensity) {
    Text& text = show("88", {.size = 20});
    const double ink = inkArea();
    EXPECT_NEAR(inkArea(3), ink, ink * 0.05);
    text.setText("8888");
    EXPECT_NEAR(inkArea(), 2 * ink, ink * 0.1);
    text.setFontSize(40);
    // Four digits have twice the ink of two, and twice the font size gives four times the area,
    // hence 8.
    EXPECT_NEAR(inkArea(), 8 * ink, ink * 0.4);
    text.setColor(colors::transparent);
    EXPECT_EQ(inkArea(), 0);
}

TEST_F(Texts, AreShortenedOnlyWhenTooWide) {
    Text& text = show("0000000000");
    const double width = text.size().width;
    text.setTextShortened("1234567890", width + 1);
    EXPECT_EQ(text.text(), "1234567890");
    text.setTextShortened("1234567890", width / 2);
    // Half the width holds five digits; the dots come on top of it.
    EXPECT_EQ(text.text(), "12345...");
}

TEST_F(Texts, AreShortenedToAsManyWrappedLinesAsFitTheHeight) {
    const double line = sizeOf("word").height;
    std::string words;
    for (int word = 0; word < 30; ++word)
        words += word % 3 == 0 ? "wordwordword " : "word ";
    Text& text = show(words, {.wrapWidth = sizeOf("wordwordword").width});
    text.shortenToHeight(1000);
    EXPECT_EQ(text.text(), words);
    text.shortenToHeight(3.5 * line);
    EXPECT_THAT(text.text(), AllOf(StartsWith("wordwordword word"), EndsWith("...")));
    // A height of 3.5 lines has room for three whole ones, and the dots must fit into the third.
    EXPECT_EQ(std::lround(text.size().height / line), 3);
    text.shortenToHeight(line / 2);
    // Less than one line still leaves the dots rather than an empty text.
    EXPECT_EQ(text.text(), "...");
}

TEST_F(Texts, TheIconFontHasItsIconsAndBorrowsOtherSymbols) {
    EXPECT_EQ(iconGlyph("fa-glass"), "\uF000");
    EXPECT_EQ(iconGlyph("fa-automobile"), iconGlyph("fa-car"));
    EXPECT_FALSE(iconGlyph("+"));
    show(std::string(*iconGlyph("fa-square")), {Font::Icons, 70});
    EXPECT_NEAR(inkArea(), 60 * 60, 150);

    for (const char* symbol : {"+", "x", "/", "–", "( 2 )", "#", "∞"}) {
        const Size size = sizeOf(symbol, {Font::Icons, 40});
        // sizeOf leaves its text on the stage, so this measures the symbol in the icon font. It
        // has to come before the next sizeOf, which puts Roboto's in its place.
        EXPECT_GT(inkArea(), 30) << symbol;
        EXPECT_EQ(size, sizeOf(symbol, {Font::Roboto, 40})) << symbol;
    }
}

TEST_F(Texts, SurviveHugeAndBrokenInput) {
    // The length 4 is given because the last string has a zero byte within, where a plain literal
    // would end.
    for (const std::string& text :
         {std::string(50'000, 'W'), std::string(5000, '\n'), std::string("\xFF\xC3\0a", 4)}) {
        for (const double wrapWidth : {0.0, 150.0}) {
            EXPECT_TRUE(isFinite(show(text, {.wrapWidth = wrapWidth}).bounds()));
            render();
        }
    }
}

} // namespace
} // namespace quibra
