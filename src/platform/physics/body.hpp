// A fixed box in the physics world: a wall that holds liquid.
#pragma once

#include "platform/core/lifetime.hpp"
#include "platform/physics/turnedBox.hpp"

#include <cstdint>

namespace quibra {

class PhysicsWorld;

struct BodyParams {
    TurnedBox shape;
};

// A body is in its world for as long as this value lives. It never moves: assign a new one, which
// is cheap.
class Body {
public:
    // No body.
    Body() = default;
    Body(PhysicsWorld& world, BodyParams params);
    Body(Body&& other) noexcept;
    Body& operator=(Body&& other) noexcept;
    ~Body();

    explicit operator bool() const { return bool(world_); }
    // Greater for a body made later in the same world.
    std::uint64_t number() const { return id_; }

private:
    Handle<PhysicsWorld> world_;
    std::uint64_t id_ = 0;
};

} // namespace quibra
