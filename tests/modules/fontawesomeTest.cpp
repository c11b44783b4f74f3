/*
 * Checks how icon keys turn into glyphs and rotations, and which keys the random choice can give.
 */
#include "modules/fontawesome.hpp"

#include "driver/rig.hpp"

#include <gmock/gmock.h>

#include <set>

namespace quibra::fontawesome {
namespace {

std::string glyphOf(Rig& rig, std::string_view key) {
    return getIcon(rig.stage().root(), key, 20).text();
}

TEST(Icons, ShowTheirGlyphOrElseTheKeyItself) {
    struct Case {
        const char* key;
        const char* glyph;
        double rotation;
    };
    Rig rig;
    // An ending of -45 turns the glyph of the plain name. Of a key that names no icon, "fa-#"
    // loses its prefix, while a longer unknown name is shown whole.
    for (const Case& expected :
         {Case{"fa-circle", "\uF111", 0}, Case{"fa-play", "\uF04B", -90},
          Case{"fa-square-45", "\uF0C8", 45}, Case{"fa-square-o-45", "\uF096", 45},
          Case{"fa-#", "#", 0}, Case{"+", "+", 0}, Case{"fa-unheard-of", "fa-unheard-of", 0}}) {
        EXPECT_EQ(glyphOf(rig, expected.key), expected.glyph);
        EXPECT_EQ(getIconRotation(expected.key), expected.rotation) << expected.key;
    }
}

TEST(Icons, TheFontHasEveryKeyOfThePalette) {
    Rig rig;
    for (const std::string_view key : randomKeySet())
        EXPECT_NE(glyphOf(rig, key), key);
}

TEST(Icons, ARandomKeyIsAnyOfTheShapes) {
    // The fixed seed makes the draws repeatable. They must reach every shape and nothing else.
    Random random(1);
    std::set<std::string_view> drawn;
    for (int draws = 0; draws < 200; ++draws)
        drawn.insert(getRandomKey(random));
    EXPECT_THAT(drawn,
                testing::UnorderedElementsAreArray(shapeKeySet().begin(), shapeKeySet().end()));
}

} // namespace
} // namespace quibra::fontawesome
