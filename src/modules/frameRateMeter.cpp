/*
 * Counts enterFrame signals and, once 200 ms have passed, turns the count into a share of the
 * target rate.
 */
#include "modules/frameRateMeter.hpp"

#include "platform/runtime.hpp"

namespace quibra {

FrameRateMeter::FrameRateMeter(Runtime& runtime) {
    runtime.enterFrame.connect(*this,
                               [this, &clock = runtime.clock] { countFrame(clock.elapsed()); });
}

void FrameRateMeter::countFrame(Duration now) {
    constexpr auto interval = 200ms;
    // The first frame only starts the measurement; counting it would add a frame without its time.
    if (!measuredAt_) {
        measuredAt_ = now;
        return;
    }
    ++frameCount_;
    const Duration passed = now - *measuredAt_;
    if (hasReached(passed, interval)) {
        // If framePeriod were 20 ms, 8 frames in 200 ms would give 8 * 20 / 200 = 0.8.
        fpsRatio_ = std::exchange(frameCount_, 0) * framePeriod / passed;
        measuredAt_ = now;
    }
}

} // namespace quibra
