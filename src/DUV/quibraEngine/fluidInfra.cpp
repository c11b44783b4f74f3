/*
 * Builds the two particle systems with equal parameters and keeps the size of their drops in step
 * with the zoom. Both a rebuild and a change of view end in scaleDrops(), which multiplies the
 * radius at zoom 1 by the last view scale.
 */
#include "DUV/quibraEngine/fluidInfra.hpp"

#include "platform/display/group.hpp"

namespace quibra {
namespace {

constexpr auto dropPicture = "DUV/quibraEngine/drop1.png";
constexpr double alphaThreshold = 0.6;

} // namespace

FluidInfra::FluidInfra(PhysicsWorld& world, Group& parent, double screenWidth)
    : world_(world), screenWidth_(screenWidth),
      picture_(parent.add<LiquidPicture>(world, dropPicture, alphaThreshold)) {
    picture_->setName("liquid");
    makeParticleSystem(defaultParticleSize);
}

void FluidInfra::makeParticleSystem(std::optional<double> particleSize) {
    // The old radius is read before emplace() destroys the system that holds it. The first call
    // must therefore bring a size. On a screen 1000 wide, 0.008 gives a radius of 8 and an image
    // radius of 16.
    const double radius = particleSize ? *particleSize * screenWidth_ : particleRadius();
    const ParticleSystemParams params{
        .radius = radius, .imageRadius = 2 * radius, .gravityScale = 2, .viscousStrength = 0.5};
    positive_.emplace(world_, params);
    negative_.emplace(world_, params);
    // New systems know nothing of the current zoom, so it is applied to them again.
    scaleDrops();
}

void FluidInfra::adjustPosScale(Point viewPosition, double viewScale) {
    viewScale_ = viewScale;
    picture_->setView(viewPosition, viewScale);
    scaleDrops();
}

// A system draws its drops at a size in screen points, which its picture's scale leaves alone.
void FluidInfra::scaleDrops() {
    for (ParticleSystem* system : {&*positive_, &*negative_})
        system->setImageRadius(imageRadius() * viewScale_);
}

} // namespace quibra
