#include "platform/physics/links.hpp"

namespace quibra {
namespace {

constexpr Shift outOfReach{1e6F, 0};

// Far too small to see, but it gives coincident particles a direction in which to part.
float nudge(std::size_t row) {
    return (static_cast<float>(row & 15) - 7.5F) * 1e-6F;
}

} // namespace

// Pairs that follow each other share a particle, so each would wait for the sums of the one before.
// The lanes therefore take theirs from different quarters of the list.
void layOutLinks(std::span<const Particle> particles, std::span<const ParticlePair> pairs,
                 std::uint32_t spare, std::span<Links> links, std::size_t firstRow) {
    const std::size_t rows = links.size();
    for (std::size_t row = 0; row < rows; ++row) {
        std::array<Shift, laneCount> offsets;
        for (int lane = 0; lane < laneCount; ++lane) {
            const std::size_t index = lane * rows + row;
            const bool isSpare = index >= pairs.size();
            const ParticlePair pair = isSpare ? ParticlePair{spare, spare} : pairs[index];
            links[row].pairs[lane] = pair;
            offsets[lane] =
                isSpare ? outOfReach
                        : toShift(particles[pair.second].position - particles[pair.first].position);
        }
        const std::size_t place = firstRow + row;
        links[row].offset = {lanesOf([&](int lane) { return offsets[lane].x; }) + nudge(place),
                             lanesOf([&](int lane) { return offsets[lane].y; }) +
                                 nudge(5 * place + 3)};
    }
}

} // namespace quibra
