/*
 * Checks that the meter gives no ratio until it has seen enough frames and then reports the recent
 * rate relative to the normal one.
 */
#include "modules/frameRateMeter.hpp"

#include "driver/rig.hpp"

#include <gtest/gtest.h>

namespace quibra {
namespace {

TEST(FrameRateMeter, SaysNothingAtFirstAndThenFollowsTheRate) {
    Rig rig;
    const FrameRateMeter meter(rig.runtime());
    rig.wait(200ms);
    EXPECT_EQ(meter.fpsRatio(), std::nullopt);
    rig.frame();
    EXPECT_NEAR(meter.fpsRatio().value_or(0), 1, 1e-9);

    // Frames four times as long give 1/4, and three of them suffice to displace the earlier ones.
    for (int frames = 0; frames < 3; ++frames)
        rig.frame(4 * framePeriod);
    EXPECT_NEAR(meter.fpsRatio().value_or(0), 0.25, 1e-9);
}

} // namespace
} // namespace quibra
