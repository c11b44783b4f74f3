// One particle of liquid, as its system keeps it.
#pragma once

#include "platform/core/geometry.hpp"

#include <cstdint>

namespace quibra {

// Four numbers, one for each channel of a colour, on which the processor works at once.
using Channels [[gnu::vector_size(4 * sizeof(float))]] = float;

enum class ParticleKind : std::uint8_t { Water, Viscous };

struct Particle {
    Point position;
    Point velocity;             // points per second
    Channels color{}; // red, green, blue and straight alpha, from 0 to 1
    ParticleKind kind = ParticleKind::Water;
    // A destroyed particle keeps its place until the next sort, so that destroying moves nothing.
    bool destroyed = false;
};

} // namespace quibra
