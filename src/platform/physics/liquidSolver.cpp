#include "platform/physics/liquidSolver.hpp"

#include <array>

namespace quibra {
namespace {

// Rises from 0 to 1 as a particle's excess crowding passes from one value to another.
struct Ramp {
    double from;
    double to;

    constexpr double at(double excess) const {
        return std::min(std::max((excess - from) * (1 / (to - from)), 0.0), 1.0);
    }
};

constexpr int substeps = 4;

// Points per second. The limit is what a fall of 400 points gives; it lets one search for walls
// serve a whole step.
constexpr double speedLimit = 1000;
// However hard liquid is pushed, it wells up no faster than the first of these, and once the push
// is over it flies on upward no faster than the second.
constexpr double wellingSpeed = 150;
constexpr double leapingSpeed = 70;

// Liquid under pressure rubs against the glass in front of it and behind it, which ends sloshing.
// Drops and streams have no pressure and fall freely, and the loss stops growing at a modest speed
// so that pipes still carry a flood.
constexpr double dragPerSecond = 3;
constexpr double dragSpeedLimit = 150;
constexpr Ramp submerged{0, 0.015};

// Gravity only shapes a liquid near its surface; deep down it just adds pressure, and more of it
// than a few substeps could hold. So deep liquid weighs nothing, and no depth crushes it.
constexpr Ramp deep{0.1, 0.3};

// Nothing but overlap crowds particles this much. It is undone by moving them, and hardly any of
// that move is kept as speed.
constexpr Ramp overlapping{0.3, 0.6};
constexpr double overlapLoss = 0.95;

// The shares of their difference that the closest neighbours lose in a step.
constexpr double waterViscosity = 0.25;
constexpr float colorMixing = 0.06F;

Point limited(Point vector, double limit) {
    const double squared = dot(vector, vector);
    return squared > limit * limit ? vector * (limit / std::sqrt(squared)) : vector;
}

// Leaves alone what was flying upward faster already.
Point withRiseLimit(Point move, Point flight, double limit) {
    return {move.x, std::max(move.y, std::min(flight.y, -limit))};
}

void mixColors(Particle& one, Particle& other, float share) {
    const Channels exchange = (other.color - one.color) * (share / 2);
    one.color += exchange;
    other.color -= exchange;
}

} // namespace

LiquidSolver::LiquidSolver(double radius, double viscousStrength, double stepSeconds)
    : viscousStrength_(viscousStrength), substepSeconds_(stepSeconds / substeps),
      crowding_(radius, substepSeconds_) {}

void LiquidSolver::advance(ParticleGrid& grid, std::span<const Wall> walls, Point gravity) {
    if (!grid.isTidy())
        grid.sort();
    if (freeFromWalls(grid, walls))
        grid.sort();
    const auto pairs = grid.findPairs();
    const double longestWay = speedLimit * substepSeconds_ * substeps;
    contacts_.find(grid, walls, std::max(longestWay + 1, crowding_.wallReach()));
    blendNeighbours(grid.particles(), pairs);

    const Point fall = gravity * (substepSeconds_ * substepSeconds_);
    takeOff(grid.particles(), fall);
    for (int substep = 0; substep < substeps; ++substep) {
        crowding_.measure(aims_, pairs, contacts_.measureGaps(starts_));
        ends_ = aims_;
        crowding_.relieve(ends_, pairs, contacts_.all());
        restrainMoves();
        contacts_.confine(starts_, ends_);
        finishMoves(fall);
    }
    land(grid.particles(), fall);
    grid.sort();
}

void LiquidSolver::blendNeighbours(std::span<Particle> particles,
                                   std::span<const ParticlePair> pairs) const {
    const double perReachSquared = 1 / (reach() * reach());
    const auto viscosity = [strengths = std::array{waterViscosity, viscousStrength_}](
                               const Particle& particle) {
        return strengths[particle.kind == ParticleKind::Viscous];
    };
    for (const auto [first, second] : pairs) {
        Particle& one = particles[first];
        Particle& other = particles[second];
        const Point offset = other.position - one.position;
        const double nearness = 1 - dot(offset, offset) * perReachSquared;
        const double share = nearness * std::max(viscosity(one), viscosity(other));
        const Point exchange = (other.velocity - one.velocity) * (share / 2);
        one.velocity += exchange;
        other.velocity += -exchange;
        mixColors(one, other, colorMixing * static_cast<float>(nearness));
    }
}

void LiquidSolver::takeOff(std::span<const Particle> particles, Point fall) {
    starts_.resize(particles.size());
    aims_.resize(particles.size());
    for (std::size_t i = 0; i < particles.size(); ++i) {
        starts_[i] = particles[i].position;
        aims_[i] = starts_[i] + limited(particles[i].velocity, speedLimit) * substepSeconds_ + fall;
    }
}

void LiquidSolver::restrainMoves() {
    const double longestMove = speedLimit * substepSeconds_;
    const double highestRise = wellingSpeed * substepSeconds_;
    for (std::size_t i = 0; i < ends_.size(); ++i) {
        const Point start = starts_[i];
        const Point move = withRiseLimit(ends_[i] - start, aims_[i] - start, highestRise);
        ends_[i] = start + limited(move, longestMove);
    }
}

// Works out how much of each move carries on into the next substep.
void LiquidSolver::finishMoves(Point fall) {
    const double highestRise = leapingSpeed * substepSeconds_;
    const double draggedMove = dragSpeedLimit * substepSeconds_;
    const double drag = dragPerSecond * substepSeconds_;
    const auto excesses = crowding_.excesses();
    for (std::size_t i = 0; i < ends_.size(); ++i) {
        const double excess = excesses[i];
        const Point flight = aims_[i] - starts_[i];
        const Point push = (ends_[i] - aims_[i]) * (1 - overlapLoss * overlapping.at(excess));
        const Point move = withRiseLimit(flight + push, flight, highestRise);
        const Point lost = limited(move, draggedMove) * (drag * submerged.at(excess));
        aims_[i] = ends_[i] + move - lost + fall * (1 - deep.at(excess));
    }
    starts_.swap(ends_);
}

void LiquidSolver::land(std::span<Particle> particles, Point fall) const {
    for (std::size_t i = 0; i < particles.size(); ++i) {
        particles[i].position = starts_[i];
        particles[i].velocity = (aims_[i] - starts_[i] - fall) / substepSeconds_;
    }
}

} // namespace quibra
