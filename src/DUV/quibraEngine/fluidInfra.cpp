#include "DUV/quibraEngine/fluidInfra.hpp"

namespace quibra {

FluidInfra::FluidInfra(PhysicsWorld& world, Group&, double screenWidth)
    : world_(world), screenWidth_(screenWidth) {
    makeParticleSystem(defaultParticleSize);
}

void FluidInfra::makeParticleSystem(std::optional<double> particleSize) {
    const ParticleSystemParams params{.radius = particleSize ? *particleSize * screenWidth_
                                                             : particleRadius(),
                                      .gravityScale = 2,
                                      .viscousStrength = 0.5};
    positive_.emplace(world_, params);
    negative_.emplace(world_, params);
}

void FluidInfra::adjustPosScale(Point, double) {}

} // namespace quibra
