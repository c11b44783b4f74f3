#include "platform/physics/physicsWorld.hpp"

#include "platform/physics/particleSystem.hpp"

namespace quibra {

void PhysicsWorld::step() {
    if (paused_)
        return;
    if (particleCount() > 0)
        moveLiquid();
}

int PhysicsWorld::particleCount() const {
    int count = 0;
    for (const ParticleSystem* system : systems_)
        count += system->count();
    return count;
}

PhysicsWorld::BodyId PhysicsWorld::addBody(BodyParams params) {
    bodies_.emplace(++newestBody_, params);
    walls_.reset();
    return newestBody_;
}

void PhysicsWorld::removeBody(BodyId id) {
    bodies_.erase(id);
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
            if (std::ranges::find(shapes, body.shape) == shapes.end())
                shapes.push_back(body.shape);
        }
        for (const TurnedBox& shape : shapes)
            walls_->emplace_back(shape);
    }
    for (ParticleSystem* system : systems_)
        system->advance(*walls_, gravity_);
    liquidChanged.emit();
}

} // namespace quibra
