/*
 * Fills, searches and empties one liquid's particle grid on behalf of a physics world, and hands
 * that grid to the solver at each step. New particles pass a check of the room shared by all of
 * the world's systems and of their position, and have speeds and colours brought into range before
 * the grid takes them. Changes in what there is to draw are announced through the world's
 * liquidChanged signal, once per call rather than per particle.
 */
#include "platform/physics/particleSystem.hpp"

#include "platform/physics/physicsWorld.hpp"

namespace quibra {
namespace {

// Speeds are worked out from a model's values, which may be infinite or no number at all.
Point tamed(Point velocity) {
    // NaN needs its own test, since clamp would hand it back unchanged; infinities end at plus or
    // minus 1e6.
    const auto tame = [](double speed) {
        return std::isnan(speed) ? 0 : std::clamp(speed, -1e6, 1e6);
    };
    return {tame(velocity.x), tame(velocity.y)};
}

} // namespace

// The grid's cell size comes from the solver's reach, so solver_ must stay declared before grid_.
ParticleSystem::ParticleSystem(PhysicsWorld& world, const ParticleSystemParams& params)
    : world_(world), params_(params),
      solver_(params.radius, params.viscousStrength, PhysicsWorld::stepSeconds),
      grid_(solver_.reach()) {
    world_.systems_.push_back(this);
}

ParticleSystem::~ParticleSystem() {
    // Clearing comes first, so listeners are told while the system is still listed, already with a
    // count of zero.
    clear();
    std::erase(world_.systems_, this);
}

void ParticleSystem::setImageRadius(double points) {
    if (points == params_.imageRadius)
        return;
    params_.imageRadius = points;
    if (count() > 0)
        world_.liquidChanged.emit();
}

bool ParticleSystem::create(const ParticleParams& particle) {
    const bool created = add(particle);
    if (created)
        world_.liquidChanged.emit();
    return created;
}

bool ParticleSystem::add(const ParticleParams& particle) {
    // Room is tested before the position, so in a full world even a particle with a non-finite
    // position marks the refusal.
    if (world_.room() == 0) {
        world_.refused_ = true;
        return false;
    }
    if (!isFinite(particle.position))
        return false;
    // NaN fails the comparison and becomes 0, while 2.5 becomes 1.
    const auto channel = [](double value) { return value > 0 ? float(std::min(value, 1.0)) : 0; };
    const auto [red, green, blue, alpha] = particle.color;
    grid_.add({.position = particle.position,
               .velocity = tamed(particle.velocity),
               .color = Lanes{channel(red), channel(green), channel(blue), channel(alpha)},
               .kind = particle.kind});
    return true;
}

int ParticleSystem::createMany(double amount, const std::function<ParticleParams()>& describe) {
    // Written as a negation so that NaN is turned away too.
    if (!(amount >= 1))
        return 0;
    const int room = world_.room();
    // With room for 10, an amount of 10.7 asks for 10 and is not refused, but 11 is. The cast
    // comes only after the cut to the room, so a huge amount cannot overflow int.
    world_.refused_ |= amount >= room + 1;
    const auto count = static_cast<int>(std::min<double>(amount, room));
    // A tank poured at the start of a run brings tens of thousands at once: grown by doubling,
    // their array would be copied and handed fresh memory many times over.
    world_.workers().shareOut(std::size_t(count));
    grid_.makeRoomFor(std::size_t(count), world_.workers());
    int created = 0;
    for (int left = count; left > 0; --left)
        created += add(describe());
    if (created > 0)
        world_.liquidChanged.emit();
    return created;
}

int ParticleSystem::countInBox(const Box& box) const {
    return static_cast<int>(grid_.countIn(box));
}

std::vector<Point> ParticleSystem::queryBox(const Box& box) const {
    std::vector<Point> found;
    // Tens of thousands at a time from a big tank, each step.
    found.reserve(grid_.countIn(box));
    grid_.forEachIn(box, [&](std::size_t index) { found.push_back(particles()[index].position); });
    return found;
}

void ParticleSystem::setVelocityInBox(const Box& box, Point velocity) {
    grid_.forEachIn(
        box, [&](std::size_t index) { grid_.particles()[index].velocity = tamed(velocity); });
}

template <class Test>
int ParticleSystem::destroyIf(const Box& box, Test isDoomed) {
    // Small boxes come by the thousand, and each would have to look at every unsorted particle.
    constexpr std::size_t unsortedLimit = 256;
    // Sorting moves particles to new indices, so it has to happen before the search, not during
    // it.
    if (grid_.unsortedCount() > unsortedLimit)
        grid_.sort();
    const int before = count();
    grid_.forEachIn(box, [&](std::size_t index) {
        if (isDoomed(particles()[index].position))
            grid_.destroy(index);
    });
    if (count() != before)
        world_.liquidChanged.emit();
    return before - count();
}

int ParticleSystem::destroyInBox(const Box& box) {
    return destroyIf(box, [](Point) { return true; });
}

int ParticleSystem::destroyInCircle(Point centre, double radius) {
    return destroyIf(Box::around(centre, {2 * radius, 2 * radius}), [&](Point position) {
        // The box only narrows the search: with radius 10, an offset of (6, 8) gives 100 and is
        // destroyed, (8, 8) gives 128 and stays.
        return dot(position - centre, position - centre) <= radius * radius;
    });
}

void ParticleSystem::clear() {
    // Read beforehand, as the count is zero after clearing.
    const bool heldAny = count() > 0;
    grid_.clear();
    if (heldAny)
        world_.liquidChanged.emit();
}

// Emits nothing itself: the world does so once, after all its systems have moved.
void ParticleSystem::advance(std::span<const Wall> walls, Point gravity) {
    if (count() > 0)
        solver_.advance(grid_, walls, gravity * params_.gravityScale, world_.workers());
}

} // namespace quibra
