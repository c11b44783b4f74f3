/*
 * Checks how a series of values, one per step of time, picks the bounds of its axis, turns into
 * line pieces and is read at a share of the time axis. Points have y running down from the bottom
 * of the plot, so heights come out negative.
 */
#include "DUV/quibraEngine/graphs/series.hpp"

#include "support/modelTesting.hpp"

namespace quibra {
namespace {

using namespace testing;

constexpr double largest = std::numeric_limits<double>::max();
constexpr double infinity = std::numeric_limits<double>::infinity();

// Goes through add for each value, since that is what widens yAxis.
Series seriesOf(const std::vector<double>& values, AxisRange times = {0, 10}) {
    Series series{.xAxis = times};
    for (const double value : values)
        series.add(value);
    return series;
}

TEST(Series, ItsRangeGrowsToNeatBounds) {
    // A value that reaches a bound moves on to the next, so 95 gives 100 but 100 gives 200, and
    // 6.999995 counts as 7. The largest double stays its own bound, as rounding it up would
    // overflow. Values that aren't finite leave the range alone.
    const std::pair<std::vector<double>, AxisRange> cases[]{
        {{0}, {0, 1}},
        {{0.009}, {0, 0.01}},
        {{0.05}, {0, 0.06}},
        {{0.5}, {0, 0.6}},
        {{7}, {0, 8}},
        {{6.999995}, {0, 8}},
        {{95}, {0, 100}},
        {{100}, {0, 200}},
        {{99'999'999}, {0, 1e8}},
        {{2e8}, {0, 2.4e8}},
        {{-2e8}, {-2e8, 0.01}},
        {{-3}, {-4, 0.01}},
        {{5, 12, 7}, {0, 20}},
        {{largest}, {0, largest}},
        {{3, infinity, -infinity, NAN}, {0, 4}},
    };
    for (const auto& [values, range] : cases)
        EXPECT_THAT(seriesOf(values).yAxis, FieldsAre(DoubleEq(range.min), DoubleEq(range.max)));
}

TEST(Series, ItsLineHasGapsWhereValuesAreNotFinite) {
    // The range is -4 to 2, so each unit is 10 high: -3 lies 10 above the bottom.
    EXPECT_THAT(seriesOf({-3, 1, NAN, infinity, 0, -1}).linePoints({100, 60}),
                ElementsAre(ElementsAre(IsAt(Point{0, -10}), IsAt(Point{10, -50})),
                            ElementsAre(IsAt(Point{40, -40}), IsAt(Point{50, -30}))));
}

TEST(Series, ItsLineFitsRangesThatAreHugeOrEmpty) {
    // The span from -largest to largest overflows when subtracted directly, and a time axis of no
    // length offers nothing to divide by.
    EXPECT_THAT(
        seriesOf({-largest, 0, largest}, {5, 5}).linePoints({100, 60}),
        ElementsAre(ElementsAre(IsAt(Point{0, 0}), IsAt(Point{0, -30}), IsAt(Point{0, -60}))));
}

TEST(Series, IsReadAtTheStepBeforeTheFinger) {
    const Series series = seriesOf({12.125, -12.125, infinity}, {20, 30});
    // Halves round upwards: 12.125 becomes 12.13, but -12.125 becomes -12.12.
    EXPECT_EQ(series.readAt(-1)->text(), "value: 12.13 \t\ttime: 20");
    EXPECT_EQ(series.readAt(0.19)->text(), "value: -12.12 \t\ttime: 21");
    EXPECT_EQ(series.readAt(0.2)->text(), "value: inf \t\ttime: 22");
    EXPECT_FALSE(series.readAt(0.3));
    EXPECT_EQ(seriesOf({1, 2, 3}, {0, 2}).readAt(7)->value, 3);

    // A finger on the middle of the axis, give or take the rounding of its share.
    const Series hundred = seriesOf(std::vector<double>(101, 7), {0, 100});
    // This share comes to just under 50, which plain cutting would read as step 49.
    EXPECT_EQ(hundred.readAt(std::nextafter(0.5, 0.0))->text(), "value: 7 \t\ttime: 50");

    const Series startingBetweenSteps = seriesOf({1}, {0.75, 10.75});
    EXPECT_FALSE(startingBetweenSteps.readAt(0));
    EXPECT_FALSE(startingBetweenSteps.readAt(0.05));
}

} // namespace
} // namespace quibra
