// The pairs of neighbours of one step, laid out so that the processor takes several at a time.
#pragma once

#include "platform/physics/particleGrid.hpp"
#include "platform/physics/shift.hpp"

#include <array>

namespace quibra {

// One pair in each lane.
struct Links {
    std::array<ParticlePair, laneCount> pairs;
    // From the first particle to the second, when the step began.
    ShiftLanes offset;

    // By pair, the second particle's value less the first's.
    ShiftLanes differenceOf(std::span<const Shift> values) const {
        const auto of = [&](std::uint32_t ParticlePair::*end) {
            return inLanes(values[pairs[0].*end], values[pairs[1].*end], values[pairs[2].*end],
                           values[pairs[3].*end]);
        };
        return of(&ParticlePair::second) - of(&ParticlePair::first);
    }

    // Gives the push to the second particle of each pair, and its opposite to the first.
    void pushApart(std::span<Shift> values, ShiftLanes push) const {
        for (int lane = 0; lane < laneCount; ++lane) {
            values[pairs[lane].first] -= {push.x[lane], push.y[lane]};
            values[pairs[lane].second] += {push.x[lane], push.y[lane]};
        }
    }
};

// Rows enough for the pairs.
inline std::size_t rowsOfLinks(std::size_t pairs) {
    return (pairs + laneCount - 1) / laneCount;
}

// Into as many rows as rowsOfLinks gives, numbered in the whole list from `firstRow` on. Spare
// lanes pair the given particle with itself, out of everything's reach.
void layOutLinks(std::span<const Particle> particles, std::span<const ParticlePair> pairs,
                 std::uint32_t spare, std::span<Links> links, std::size_t firstRow);

} // namespace quibra
