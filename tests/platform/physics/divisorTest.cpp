/*
 * Compares Divisor's quotient and remainder with the built-in / and % over non-negative ints,
 * densely for small numbers and at chosen points up to the largest int.
 */
#include "platform/physics/divisor.hpp"

#include <gtest/gtest.h>

#include <limits>

namespace quibra {
namespace {

TEST(Divisor, GivesWhatDivisionGivesUpToTheLargestNumber) {
    constexpr int largest = std::numeric_limits<int>::max();
    for (const int divisor : {1, 2, 3, 7, 12, 16, 25, 100, 641, 65'537, largest - 1, largest}) {
        const Divisor by(divisor);
        // The numbers sit where a quotient steps up, since a rounding error shows there first. For
        // 7 the last multiple that fits is 2147483646, and one less must still give 306783377.
        for (const int number : {0, 1, divisor - 1, divisor, divisor / 2 + 1, 999'999,
                                 largest / divisor * divisor - 1, largest - 1, largest}) {
            ASSERT_EQ(by.quotient(number), number / divisor) << number << " / " << divisor;
            ASSERT_EQ(by.remainder(number), number % divisor) << number << " % " << divisor;
        }
        for (int number = 0; number < 100'000; number += 7)
            ASSERT_EQ(by.quotient(number), number / divisor) << number << " / " << divisor;
    }
}

} // namespace
} // namespace quibra
