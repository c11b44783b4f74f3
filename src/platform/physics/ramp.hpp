// The clamped straight ramp by which the liquid eases one behaviour into another.
#pragma once

#include <algorithm>

namespace quibra {

// Passes from 0 to 1 as the value passes from one end to the other, and stays there beyond them.
// The ends may come in either order. Where they are constant, as in the solver's loop, the
// reciprocal is worked out once and each call costs a multiplication.
constexpr float ramp(float value, float from, float to) {
    return std::clamp((value - from) * (1 / (to - from)), 0.F, 1.F);
}

} // namespace quibra
