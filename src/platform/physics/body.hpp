// A fixed box in the physics world: a wall that holds liquid, or a sensor that lets it pass.
#pragma once

#include "platform/core/lifetime.hpp"
#include "platform/physics/turnedBox.hpp"

#include <any>
#include <cstdint>
#include <functional>

namespace quibra {

class PhysicsWorld;

struct BodyParams {
    TurnedBox shape;
    bool isSensor = false;
    // Bodies of the same negative group never touch each other.
    int collisionGroup = 0;
    // What the body belongs to: a Handle<T>, or nothing.
    std::any element;

    // The element, if it was given as a Handle<T> of exactly this T and still lives.
    template <class T>
    T* elementAs() const {
        const auto* handle = std::any_cast<Handle<T>>(&element);
        return handle ? handle->get() : nullptr;
    }
};

// A body is in its world for as long as this value lives. It never moves: assign a new one, which
// is cheap. Any body may be destroyed from inside a collision listener.
class Body {
public:
    using CollisionListener = std::function<void(const BodyParams& other)>;

    // No body; every operation but params() does nothing.
    Body() = default;
    Body(PhysicsWorld& world, BodyParams params);
    Body(Body&& other) noexcept;
    Body& operator=(Body&& other) noexcept;
    ~Body();

    explicit operator bool() const { return bool(world_); }
    // Greater for a body made later in the same world.
    std::uint64_t number() const { return id_; }
    const BodyParams& params() const;
    bool isSensor() const { return world_ && params().isSensor; }
    void setSensor(bool isSensor);

    // Reports each body that this one begins to touch, once, in a step of the world. Those that
    // it overlaps already are reported at the next step.
    void onCollisionBegan(const Owner& owner, CollisionListener listener);

private:
    Handle<PhysicsWorld> world_;
    std::uint64_t id_ = 0;
};

} // namespace quibra
