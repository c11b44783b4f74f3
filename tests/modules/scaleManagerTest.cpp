/*
 * Checks the three factors that ScaleManager derives from the screen size, for one 4:3 screen and
 * three wider ones.
 */
#include "modules/scaleManager.hpp"

#include <gtest/gtest.h>

namespace quibra {
namespace {

TEST(ScreenMetrics, FollowTheScreensProportions) {
    struct Case {
        Size screen;
        double scaleFactor;
        double correction;
        double reverseFactor;
    };
    // At 1280 by 800 the width over 3200 is 0.4. The scale factor is 0.83 times that, 0.332, and
    // the reverse factor is 0.4 / 0.83 = 0.48193. At 4:3 both are 0.32.
    for (const Case& expected :
         {Case{{1024, 768}, 0.32, 0.80, 0.32}, Case{{667, 375}, 0.15633, 0.55, 0.27792},
          Case{{812, 375}, 0.15733, 0.42, 0.40927}, Case{{1280, 800}, 0.332, 0.63, 0.48193}}) {
        SCOPED_TRACE(expected.screen.width);
        const ScaleManager metrics(expected.screen, {});
        EXPECT_NEAR(metrics.duvAR3200ScaleFactor, expected.scaleFactor, 1e-5);
        EXPECT_NEAR(metrics.duvARCorrection, expected.correction, 1e-5);
        EXPECT_NEAR(metrics.duvARReverse3200ScaleF, expected.reverseFactor, 1e-5);
    }
}

} // namespace
} // namespace quibra
