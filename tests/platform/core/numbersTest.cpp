/*
 * Checks how numbers are rounded, written and read at the edges: halves below zero, negative zero,
 * and texts that are only partly a number or too large for a double.
 */
#include "platform/core/numbers.hpp"

#include <gtest/gtest.h>

namespace quibra {
namespace {

TEST(Numbers, RoundHalvesUpward) {
    EXPECT_EQ(roundHalfUp(2.5), 3);
    EXPECT_EQ(roundHalfUp(-2.5), -2);
    EXPECT_EQ(roundHalfUp(12.125, 2), 12.13);
    EXPECT_EQ(roundHalfUp(-12.125, 2), -12.12);
    // Scaling by 100 to round would overflow, as a double ends near 1.8e308, so the value must
    // come back unchanged.
    EXPECT_EQ(roundHalfUp(1e308, 2), 1e308);
}

TEST(Numbers, AreWrittenWithFourteenDigits) {
    // As a double, 0.1 * 0.1 is 0.010000000000000002; fourteen digits hide the error.
    const std::pair<double, const char*> cases[] = {
        {5, "5"},        {0.1 * 0.1, "0.01"}, {1.0 / 3, "0.33333333333333"},
        {1e20, "1e+20"}, {-0.0, "0"},         {-1e-5, "-1e-05"}};
    for (const auto& [value, text] : cases)
        EXPECT_EQ(numberText(value), text);
}

TEST(Numbers, AreReadOnlyFromWholeDecimalTexts) {
    const std::pair<const char*, double> numbers[] = {
        {"007", 7}, {"+1.5", 1.5}, {"-.5", -0.5}, {"2.", 2}, {"1E3", 1000}};
    for (const auto& [text, value] : numbers)
        EXPECT_EQ(parseNumber(text), value) << text;
    for (const char* text : {"", "-", "+-1", "12a", "2,5", "1e", "1e999", "inf", "nan", "0x10"})
        EXPECT_EQ(parseNumber(text), std::nullopt) << text;
}

} // namespace
} // namespace quibra
