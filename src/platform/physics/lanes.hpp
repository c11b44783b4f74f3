// Four numbers on which the processor works at once.
#pragma once

namespace quibra {

constexpr int laneCount = 4;

using Lanes [[gnu::vector_size(laneCount * sizeof(float))]] = float;

template <class ValueOfLane>
[[gnu::always_inline]] inline Lanes lanesOf(ValueOfLane value) {
    return Lanes{value(0), value(1), value(2), value(3)};
}

inline Lanes notBelowZero(Lanes values) {
    return values > 0 ? values : 0;
}

inline Lanes blend(Lanes from, Lanes to, float share) {
    return from + (to - from) * share;
}

} // namespace quibra
