// What every test of an open model needs.
#pragma once

#include "driver/invariants.hpp"
#include "driver/modelDriver.hpp"

#include <gmock/gmock.h>

namespace quibra {

using namespace sketches;

// GoogleTest calls this to show a point in a failure message, as in (3, 4.5).
inline void PrintTo(const Point& point, std::ostream* out) {
    *out << '(' << point.x << ", " << point.y << ')';
}

// Leaves room for rounding: a point 0.0000005 away still matches.
MATCHER_P(IsAt, expected, "") {
    return distance(arg, expected) < 1e-6;
}

// A failure lists the broken invariants, so the test's output tells which they were.
inline testing::AssertionResult isSound(Driver& driver) {
    const std::vector<std::string> broken = brokenInvariants(driver.app());
    if (broken.empty())
        return testing::AssertionSuccess();
    return testing::AssertionFailure() << testing::PrintToString(broken);
}

} // namespace quibra
