/*
 * Ties a box in the world to the one value that holds it.
 */
#include "platform/physics/body.hpp"

#include "platform/physics/physicsWorld.hpp"

#include <utility>

namespace quibra {

Body::Body(PhysicsWorld& world, BodyParams params) : world_(world), id_(world.addBody(params)) {}

Body::Body(Body&& other) noexcept : world_(std::exchange(other.world_, {})), id_(other.id_) {}

Body& Body::operator=(Body&& other) noexcept {
    // The old body leaves the world with this local on return; self-assignment swaps the body
    // back.
    Body replaced(std::move(other));
    std::swap(world_, replaced.world_);
    std::swap(id_, replaced.id_);
    return *this;
}

Body::~Body() {
    if (world_)
        world_->removeBody(id_);
}

} // namespace quibra
