/*
 * Checks which image an outline of a given width is drawn with, and that the ink lands where it
 * should.
 */
#include "DUV/smoothStroke.hpp"

#include "platform/display/stageFixture.hpp"

namespace quibra {
namespace {

using SmoothStroke = StageFixture;

TEST_F(SmoothStroke, TakesTheWidestImageThatIsNarrowerThanTheOutline) {
    Circle& circle = root.add<Circle>(20);
    // An exact match takes the next image down, so 4 gets "3". Only 2, the narrowest, uses its
    // own.
    const std::pair<double, std::string> cases[] = {{2, "2"},   {3, "2"},  {3.5, "3"}, {4, "3"},
                                                    {6, "4"},   {8, "6"},  {16, "8"},  {16.5, "16"},
                                                    {32, "16"}, {40, "32"}};
    for (const auto& [width, image] : cases) {
        smoothStroke::stroke(circle, width);
        EXPECT_EQ(circle.stroke(),
                  (Stroke{width, colors::black, "DUV/smoothStroke/" + image + ".png"}));
    }
}

TEST_F(SmoothStroke, PaintsTheWantedWidthAndColourAboutTheEdge) {
    Rect& rect = addAt<Rect>(root, {100, 50}, Size{60, 60}, colors::transparent);
    smoothStroke::stroke(rect);
    // The default stroke is 16 wide, half outside and half inside the edge: 60 + 16 = 76 and 60 -
    // 16 = 44.
    EXPECT_NEAR(inkArea(), 76 * 76 - 44 * 44, 5);
    smoothStroke::stroke(rect, 4, colors::red);
    // The rectangle is centred on 100, so x = 70 is its left edge.
    EXPECT_EQ(stage.sampleColor({70, 50}), colors::red);
    smoothStroke::stroke(rect, 4, colors::red.withAlpha(0));
    EXPECT_EQ(inkArea(), 0);
}

} // namespace
} // namespace quibra
