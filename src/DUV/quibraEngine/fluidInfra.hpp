// The liquid of the model: one particle system for positive amounts and one for negative ones,
// drawn together as one picture that follows the canvas's view.
#pragma once

#include "platform/physics/liquidPicture.hpp"
#include "platform/physics/particleSystem.hpp"

#include <optional>

namespace quibra {

// The opacity of every particle.
constexpr double liquidAlpha = 0.8;

class FluidInfra {
public:
    // As a fraction of the screen width.
    static constexpr double defaultParticleSize = 0.008;

    // Starts with empty systems of the default size. The picture is added to `parent`, whose
    // coordinates must be the screen's, and keeps its place there through every rebuild.
    FluidInfra(PhysicsWorld& world, Group& parent, double screenWidth);

    // Replaces both systems by empty ones; without a size the radius stays. References to the
    // old systems must not be kept.
    void makeParticleSystem(std::optional<double> particleSize = {});

    ParticleSystem& particleSystem() { return *positive_; }
    ParticleSystem& negativeParticleSystem() { return *negative_; }
    const ParticleSystem& particleSystem() const { return *positive_; }
    const ParticleSystem& negativeParticleSystem() const { return *negative_; }
    PhysicsWorld& world() const { return world_; }

    double particleRadius() const { return positive_->radius(); }
    // Of each particle's picture, in screen points at zoom 1.
    double imageRadius() const { return 2 * particleRadius(); }
    // Of both systems together.
    int getParticleCount() const { return positive_->count() + negative_->count(); }

    // Puts the picture on the view: the model point p is drawn at viewPosition + p * viewScale.
    // The drops of both systems grow and shrink with the view, so that at any zoom the liquid
    // keeps inside the glass.
    void adjustPosScale(Point viewPosition, double viewScale);

private:
    void scaleDrops();

    PhysicsWorld& world_;
    double screenWidth_;
    double viewScale_ = 1;
    std::optional<ParticleSystem> positive_;
    std::optional<ParticleSystem> negative_;
    Displayed<LiquidPicture> picture_;
};

} // namespace quibra
