// A liquid of equal particles. It is held by the walls of its world and never meets the liquid
// of another system. Whatever is created or destroyed counts at once, also in a paused world.
#pragma once

#include "platform/core/color.hpp"
#include "platform/core/lifetime.hpp"
#include "platform/physics/liquidSolver.hpp"

#include <functional>
#include <vector>

namespace quibra {

class PhysicsWorld;

// Particles never expire, and those that touch mix their colours.
struct ParticleParams {
    Point position;
    Point velocity; // points per second
    Color color;
    ParticleKind kind = ParticleKind::Water;
};

struct ParticleSystemParams {
    double radius = 1;
    // Of each particle's picture, in screen points: the view's zoom does not change it.
    double imageRadius = 2;
    double gravityScale = 1;
    // How strongly viscous particles take on the velocity of their neighbours: from 0, as water
    // does, to 1.
    double viscousStrength = 0.5;
};

class ParticleSystem : public Owner {
public:
    // The world must outlive the system.
    ParticleSystem(PhysicsWorld& world, const ParticleSystemParams& params);
    ~ParticleSystem();

    double radius() const { return params_.radius; }
    double imageRadius() const { return params_.imageRadius; }
    void setImageRadius(double points);
    int count() const { return grid_.livingCount(); }

    // False when the world has no room, which the world remembers, or the position is not finite.
    bool create(const ParticleParams& particle);
    // Creates the whole part of `amount` particles (none for NaN), each as `describe` gives it,
    // and returns how many. What there is no room for is refused at once, however much it is.
    int createMany(double amount, const std::function<ParticleParams()>& describe);

    // A particle is in a region when its centre is; the edge counts as inside.
    int countInBox(const Box& box) const;
    // The positions of the particles in the box.
    std::vector<Point> queryBox(const Box& box) const;
    void setVelocityInBox(const Box& box, Point velocity);

    // These return the number destroyed.
    int destroyInBox(const Box& box);
    int destroyInCircle(Point centre, double radius);
    void clear();

    // For drawing: every particle, among them some that are marked as destroyed.
    std::span<const Particle> particles() const { return grid_.particles(); }

private:
    friend class PhysicsWorld;

    void advance(std::span<const Wall> walls, Point gravity);
    // Creates without telling the world.
    bool add(const ParticleParams& particle);
    template <class Test>
    int destroyIf(const Box& box, Test isDoomed);

    PhysicsWorld& world_;
    ParticleSystemParams params_;
    LiquidSolver solver_;
    ParticleGrid grid_;
};

} // namespace quibra
