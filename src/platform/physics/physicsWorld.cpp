#include "platform/physics/physicsWorld.hpp"

#include "platform/physics/particleSystem.hpp"

namespace quibra {
namespace {

bool touch(const BodyParams& one, const BodyParams& other) {
    const bool exempt = one.collisionGroup < 0 && one.collisionGroup == other.collisionGroup;
    return !exempt && one.shape.overlaps(other.shape);
}

} // namespace

void PhysicsWorld::step() {
    if (paused_)
        return;
    if (particleCount() > 0)
        moveLiquid();
    reportCollisions();
}

int PhysicsWorld::particleCount() const {
    int count = 0;
    for (const ParticleSystem* system : systems_)
        count += system->count();
    return count;
}

PhysicsWorld::BodyId PhysicsWorld::addBody(BodyParams params) {
    bodies_.emplace(++newestBody_, std::move(params));
    walls_.reset();
    return newestBody_;
}

void PhysicsWorld::removeBody(BodyId id) {
    bodies_.erase(id);
    listeningBodies_.erase(id);
    walls_.reset();
}

void PhysicsWorld::setSensor(BodyId id, bool isSensor) {
    bodies_.at(id).isSensor = isSensor;
    walls_.reset();
}

void PhysicsWorld::moveLiquid() {
    if (!walls_) {
        walls_.emplace();
        // Bodies on the very same spot, such as those of tanks stacked one on another, are one
        // wall to the liquid: it would otherwise be pushed off as hard as they are many, and each
        // would cost as much as all the others.
        std::vector<TurnedBox> shapes;
        for (const auto& [id, body] : bodies_) {
            if (!body.isSensor && std::ranges::find(shapes, body.shape) == shapes.end())
                shapes.push_back(body.shape);
        }
        for (const TurnedBox& shape : shapes)
            walls_->emplace_back(shape);
    }
    for (ParticleSystem* system : systems_)
        system->advance(*walls_, gravity_);
    liquidChanged.emit();
}

void PhysicsWorld::reportCollisions() {
    // Bodies never move, so a pair can only begin to touch when one of the two is new.
    std::vector<std::pair<BodyId, BodyId>> pairs;
    for (auto& [id, listening] : listeningBodies_) {
        const BodyParams& body = bodies_.at(id);
        for (auto it = bodies_.upper_bound(listening.checkedUpTo); it != bodies_.end(); ++it) {
            if (it->first != id && touch(body, it->second))
                pairs.emplace_back(id, it->first);
        }
        listening.checkedUpTo = newestBody_;
    }
    for (const auto& [id, otherId] : pairs) {
        if (!listeningBodies_.contains(id) || !bodies_.contains(otherId))
            continue;
        // A copy, since the listener may destroy the body.
        const BodyParams other = bodies_.at(otherId);
        listeningBodies_.at(id).began.emit(other);
    }
}

} // namespace quibra
