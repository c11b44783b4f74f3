/*
 * Checks the rules that turn operands and records into numbers, by direct calls with hand-worked
 * results and without a run.
 */
#include "DUV/quibraEngine/rules/values.hpp"

#include <gtest/gtest.h>

namespace quibra {
namespace {

TEST(Arithmetic, ComputesInSlotOrderOrKeepsItsValue) {
    const struct {
        Kind kind;
        std::vector<double> operands;
        std::optional<double> value;
    } cases[] = {{Kind::Addition, {1, 2, 2}, 5},  {Kind::Multiplication, {2, 3, 4}, 24},
                 {Kind::Subtraction, {2, 5}, -3}, {Kind::Division, {1, 4}, 0.25},
                 {Kind::Subtraction, {2}, {}},    {Kind::Division, {1, 0}, {}}};
    // An empty optional stands for no result, as when subtraction lacks a second operand or a
    // divisor is zero.
    for (const auto& [kind, operands, value] : cases)
        EXPECT_EQ(calculate(kind, operands), value) << traitsOf(kind).name;
}

TEST(Curve, IsReadBetweenItsPointsAndLevelBeyondItsEnds) {
    GraphicalFnRecord curve{
        .xMin = 10, .xMax = 30, .yMin = 2, .yMax = 12, .outputValues{0.5, 1, 0}};
    // The outputs are shares of the range 2 to 12 at x = 10, 20 and 30, so 7, 12 and 2; at 29 that
    // gives 12 - 0.9 * 10 = 3.
    const std::pair<double, double> readings[] = {{-1e300, 7}, {10, 7}, {15, 9.5},    {20, 12},
                                                  {29, 3},     {30, 2}, {HUGE_VAL, 2}};
    for (const auto& [x, value] : readings)
        EXPECT_NEAR(readCurve(curve, x), value, 1e-12) << x;

    curve.xMax = -10;
    // The range now runs backwards from 10 to -10, so 5 lies a quarter along it, halfway from 7 to
    // 12.
    EXPECT_NEAR(readCurve(curve, 5), 9.5, 1e-12);
    curve.xMax = curve.xMin;
    EXPECT_EQ(readCurve(curve, curve.xMin), 7);
    EXPECT_TRUE(std::isnan(readCurve(curve, NAN)));
}

TEST(SliderValue, MovesInStepsThatSuitItsRange) {
    EXPECT_EQ(sliderValue(0, 10, 0.37), 4);
    EXPECT_EQ(sliderValue(0, 1, 0.37), 0.4);
    EXPECT_EQ(sliderValue(0, 0.1, 0.37), 0.04);
    // The width of this range, 2e308, is more than a double can hold.
    EXPECT_EQ(sliderValue(-1e308, 1e308, 0.5), 0);
}

TEST(StepValue, RisesOnlyAfterItsTime) {
    const StepRecord step{.startValue = 2, .stepHeight = 3, .stepTime = 10};
    EXPECT_EQ(stepValue(step, 10), 2);
    EXPECT_EQ(stepValue(step, 11), 5);
}

TEST(AutoFire, HoldsAtTheStartOfEachCycle) {
    const auto pattern = [](const PulseRecord& pulse) {
        std::string states;
        for (int time = 0; time < 12; ++time)
            states += isPulseDue(pulse, time) ? '#' : '.';
        return states;
    };
    // A cycle is the period plus the hold, here 5, so the pulse is on at 3 and 4 and again at 8
    // and 9.
    EXPECT_EQ(pattern({.startTime = 3, .timePeriod = 3, .holdTime = 2}), "...##...##..");
    // Period and hold add up to 0 here, and a cycle without length never fires.
    EXPECT_EQ(pattern({.timePeriod = -2, .holdTime = 2}), "............");
}

} // namespace
} // namespace quibra
