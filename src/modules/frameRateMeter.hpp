// Measures the frame rate, anew every 200 ms.
#pragma once

#include "platform/core/duration.hpp"
#include "platform/core/lifetime.hpp"

#include <optional>

namespace quibra {

class Runtime;

class FrameRateMeter : public Owner {
public:
    explicit FrameRateMeter(Runtime& runtime);

    // The measured rate as a share of the target; nothing until the first measurement.
    std::optional<double> fpsRatio() const { return fpsRatio_; }

private:
    void countFrame(Duration now);

    int frameCount_ = 0;
    std::optional<Duration> measuredAt_;
    std::optional<double> fpsRatio_;
};

} // namespace quibra
