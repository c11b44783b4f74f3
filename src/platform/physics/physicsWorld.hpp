// The world in which the liquid moves: gravity, bodies, particle systems and the fixed step.
// Lengths are content points and velocities points per second.
#pragma once

#include "platform/core/signal.hpp"
#include "platform/core/workerPool.hpp"
#include "platform/physics/body.hpp"
#include "platform/physics/wall.hpp"

#include <map>
#include <vector>

namespace quibra {

class ParticleSystem;

class PhysicsWorld : public Owner {
public:
    static constexpr double pointsPerMetre = 30;
    static constexpr double stepSeconds = 1.0 / 45;
    // For all particle systems together.
    static constexpr int particleLimit = 50'000;

    // A thread for every few thousand particles: the step and the picture of fewer are too short
    // to share out widely.
    static constexpr std::size_t particlesPerThread = 4096;

    // The liquid's step and its pictures are shared out among at most that many threads, each of
    // which takes at least so many particles.
    explicit PhysicsWorld(int threads = WorkerPool::machineThreads(),
                          std::size_t leastParticlesPerThread = particlesPerThread)
        : workers_(threads, leastParticlesPerThread) {}

    WorkerPool& workers() { return workers_; }

    void setGravity(Point metresPerSecond2) { gravity_ = metresPerSecond2 * pointsPerMetre; }

    // A new world is paused.
    void start() { paused_ = false; }
    void pause() { paused_ = true; }
    bool isPaused() const { return paused_; }

    // Moves the liquid on by one fixed step; does nothing while paused.
    void step();

    int particleCount() const;
    // How many more particles may be created.
    int room() const { return particleLimit - particleCount(); }
    // Whether a particle has been refused for lack of room since clearRefusal().
    bool wasRefused() const { return refused_; }
    void clearRefusal() { refused_ = false; }

    const std::vector<ParticleSystem*>& particleSystems() const { return systems_; }

    // Particles have come, gone, moved or changed their look.
    Signal<> liquidChanged;

private:
    friend class Body;
    friend class ParticleSystem;

    // Counts up and is never used twice, so a greater one means a newer body.
    using BodyId = std::uint64_t;

    BodyId addBody(BodyParams params);
    void removeBody(BodyId id);
    void moveLiquid();

    WorkerPool workers_;
    Point gravity_; // points per second squared
    bool paused_ = true;
    bool refused_ = false;
    BodyId newestBody_ = 0;
    std::map<BodyId, BodyParams> bodies_;
    // The solid bodies; gathered when the liquid next needs them.
    std::optional<std::vector<Wall>> walls_;
    std::vector<ParticleSystem*> systems_;
};

} // namespace quibra
