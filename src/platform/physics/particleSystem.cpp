#include "platform/physics/particleSystem.hpp"

#include "platform/physics/physicsWorld.hpp"

namespace quibra {

ParticleSystem::ParticleSystem(PhysicsWorld& world, const ParticleSystemParams& params)
    : world_(world), params_(params) {
    world_.systems_.push_back(this);
}

ParticleSystem::~ParticleSystem() {
    std::erase(world_.systems_, this);
}

int ParticleSystem::count() const {
    return static_cast<int>(particles_.size());
}

bool ParticleSystem::create(const ParticleParams& particle) {
    if (world_.room() == 0) {
        world_.refused_ = true;
        return false;
    }
    if (!std::isfinite(particle.position.x + particle.position.y))
        return false;
    particles_.push_back(particle);
    return true;
}

int ParticleSystem::createMany(double amount, const std::function<ParticleParams()>& describe) {
    if (!(amount >= 1))
        return 0;
    const int room = world_.room();
    world_.refused_ |= amount >= room + 1;
    int created = 0;
    for (int left = static_cast<int>(std::min<double>(amount, room)); left > 0; --left)
        created += create(describe());
    return created;
}

int ParticleSystem::countInBox(const Box& box) const {
    return static_cast<int>(queryBox(box).size());
}

std::vector<Point> ParticleSystem::queryBox(const Box& box) const {
    std::vector<Point> found;
    for (const auto& particle : particles_) {
        if (box.contains(particle.position))
            found.push_back(particle.position);
    }
    return found;
}

void ParticleSystem::setVelocityInBox(const Box& box, Point velocity) {
    for (auto& particle : particles_) {
        if (box.contains(particle.position))
            particle.velocity = velocity;
    }
}

int ParticleSystem::destroyInBox(const Box& box) {
    return static_cast<int>(
        std::erase_if(particles_, [&](const auto& each) { return box.contains(each.position); }));
}

int ParticleSystem::destroyInCircle(Point centre, double radius) {
    return static_cast<int>(std::erase_if(
        particles_, [&](const auto& each) { return distance(each.position, centre) <= radius; }));
}

void ParticleSystem::clear() {
    particles_.clear();
}

} // namespace quibra
