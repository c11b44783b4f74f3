/*
 * Checks the geometry and colour helpers against hand-worked numbers: screen coordinates, the exit
 * point of a ray from a box, cut hex colours, the band round a curve and the shape of an aimed
 * arrow. Angles are in degrees and grow anticlockwise on a screen whose y runs down, so 90 points
 * up.
 */
#include "DUV/quibraEngine/behaviour/aim.hpp"
#include "DUV/quibraEngine/render/bezier.hpp"
#include "DUV/quibraEngine/utils.hpp"
#include "support/modelTesting.hpp"

namespace quibra {
namespace {

TEST(Coordinates, DivideBothAxesByTheWidth) {
    const Coordinates coordinates({1024, 768});
    // Both axes are measured from the centre and divided by 1024: (768 - 384) / 1024 = 0.375.
    EXPECT_THAT(coordinates.getXFYF({512, 768}), IsAt(Point{0, 0.375}));
    EXPECT_THAT(coordinates.getXY({-0.5, 0.375}), IsAt(Point{0, 768}));
}

TEST(Outline, ARayLeavesABoxByTheSideThatItCrosses) {
    const Box box = Box::around({100, 100}, {80, 40});
    EXPECT_THAT(leaveBox(box, 0, 5), IsAt(Point{145, 100}));
    EXPECT_THAT(leaveBox(box, 90, 5), IsAt(Point{100, 75}));
    EXPECT_THAT(leaveBox(box, -135), IsAt(Point{80, 120}));
    EXPECT_THAT(leaveBox(box, getAngle({0, 0}, {-4, -1})), IsAt(Point{60, 90}));
    // Past a corner the point moves on without a jump, on the box grown by the margin.
    const double corner = getAngle(box.centre(), {140, 80});
    EXPECT_THAT(leaveBox(box, corner - 1e-9, 5), IsAt(leaveBox(box, corner + 1e-9, 5)));
    EXPECT_THAT(leaveBox(box, getAngle(box.centre(), {145, 75}), 5), IsAt(Point{145, 75}));
}

TEST(HexColours, AreCutAndNotRounded) {
    // DC is 220 / 255 = 0.8627, cut to 0.86.
    EXPECT_EQ(hex2rgb(0xCDDC39), (Color{0.8, 0.86, 0.22}));
    // F4 tells cutting from rounding: 244 / 255 = 0.9569 gives 0.95, not 0.96.
    EXPECT_EQ(hex2rgb(0xF44336), (Color{0.95, 0.26, 0.21}));
}

TEST(Bezier, ItsBandFollowsTheCurveAndStopsShortOfTheHead) {
    const auto line = curvePoints({{0, 0}, {100, 0}, {200, 0}, {300, 0}});
    ASSERT_EQ(line.size(), 101U);
    const auto band = lineToPolygon(line, 9, 180);
    ASSERT_EQ(band.size(), 42U);
    EXPECT_THAT(band.front(), IsAt(Point{0, -9}));
    // The second half of the band starts at the head's end, on the other side of the curve.
    EXPECT_THAT(band[21], IsAt(Point{300 - 0.7 * 15, 9}));
}

TEST(Aim, LeavesAsTheFingerSetOutAndArrivesAsItCame) {
    Aim aim;
    Aim::Shape shape;
    for (int step = 0; step < 31; ++step)
        shape = aim.follow({0, -10.0 * step}, 100);
    // follow keeps the path between calls, so the last shape answers for the whole stroke.
    EXPECT_EQ(shape.startAngle, 90);
    for (int step = 1; step < 30; ++step)
        shape = aim.follow({10.0 * step, -300}, 100);
    EXPECT_EQ(shape.startAngle, std::nullopt);
    EXPECT_EQ(shape.endAngle, 180);
    EXPECT_EQ(shape.handleLength, 30);
}

} // namespace
} // namespace quibra
