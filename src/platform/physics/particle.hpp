// One particle of liquid, as its system keeps it.
#pragma once

#include "platform/core/geometry.hpp"
#include "platform/physics/lanes.hpp"

#include <cstdint>

namespace quibra {

enum class ParticleKind : std::uint8_t { Water, Viscous };

struct Particle {
    Point position;
    Point velocity; // points per second
    Lanes color{};  // red, green, blue and straight alpha, from 0 to 1
    ParticleKind kind = ParticleKind::Water;
    // A destroyed particle keeps its place until the next sort, so that destroying moves nothing.
    bool destroyed = false;
};

} // namespace quibra
