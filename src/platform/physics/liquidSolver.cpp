#include "platform/physics/liquidSolver.hpp"

#include "platform/physics/ramp.hpp"

namespace quibra {
namespace {

// Rises from 0 to 1 as a particle's excess crowding passes from one value to another.
struct Ramp {
    float from;
    float to;

    constexpr float at(float excess) const { return ramp(excess, from, to); }
};

constexpr int substeps = 4;

// Points per second. The limit is what a fall of 400 points gives; it lets one search for walls
// serve a whole step.
constexpr float speedLimit = 1000;
// However hard liquid is pushed, it wells up no faster than the first of these, and once the push
// is over it flies on upward no faster than the second.
constexpr float wellingSpeed = 150;
constexpr float leapingSpeed = 40;

// Liquid under pressure rubs against the glass in front of it and behind it, which ends sloshing.
// Drops and streams have no pressure and fall freely, and the loss stops growing at a modest speed
// so that pipes still carry a flood.
constexpr float dragPerSecond = 3;
constexpr float dragSpeedLimit = 150;
constexpr Ramp submerged{0, 0.015F};

// Gravity only shapes a liquid near its surface; deep down it just adds pressure, and more of it
// than a few substeps could hold. So deep liquid weighs nothing, and no depth crushes it.
constexpr Ramp deep{0.1F, 0.3F};

// Nothing but overlap crowds particles this much. It is undone by moving them, and hardly any of
// that move is kept as speed.
constexpr Ramp overlapping{0.3F, 0.6F};
constexpr float overlapLoss = 0.95F;

// The shares of their difference that the closest neighbours lose in a step.
constexpr float waterViscosity = 0.45F;
constexpr float colorMixing = 0.06F;

// Leaves alone what was flying upward faster already.
Shift withRiseLimit(Shift move, Shift flight, float limit) {
    return {move.x, std::max(move.y, std::min(flight.y, -limit))};
}

} // namespace

LiquidSolver::LiquidSolver(double radius, double viscousStrength, double stepSeconds)
    : viscousViscosity_(std::lerp(waterViscosity, 1.F, static_cast<float>(viscousStrength))),
      substepSeconds_(static_cast<float>(stepSeconds / substeps)),
      crowding_(radius, substepSeconds_), bulk_(radius) {}

void LiquidSolver::advance(ParticleGrid& grid, std::span<const Wall> walls, Point gravity) {
    if (!grid.isTidy())
        grid.sort();
    if (freeFromWalls(grid, walls))
        grid.sort();
    layOutLinks(grid.particles(), grid.findPairs(), links_);
    const double longestWay = speedLimit * substepSeconds_ * substeps;
    contacts_.find(grid, walls, std::max(longestWay + 1, crowding_.wallReach()));
    mixColors(grid.particles());
    bulk_.place(grid.particles(), grid.bounds());

    const Shift fall = toShift(gravity) * (substepSeconds_ * substepSeconds_);
    takeOff(grid.particles(), fall);
    rubNeighbours();
    for (int substep = 0; substep < substeps; ++substep) {
        crowding_.measure(aims_, links_, contacts_.all());
        ends_ = aims_;
        crowding_.relieve(ends_, links_, contacts_.all());
        bulk_.relieve(aims_, ends_, fall.y);
        restrainMoves();
        contacts_.confine(grid.particles(), starts_, ends_);
        finishMoves(fall);
    }
    land(grid.particles(), fall);
    grid.sort();
}

// From 0 at the reach to 1 for particles that coincide.
inline Lanes LiquidSolver::nearness(const Links& links) const {
    const auto perReachSquared = static_cast<float>(1 / (reach() * reach()));
    return notBelowZero(1 - links.offset.squaredLength() * perReachSquared);
}

// Colours mix slowly, so the links take turns and mix that much more when theirs has come.
void LiquidSolver::mixColors(std::span<Particle> particles) {
    constexpr std::size_t turns = 5;
    for (std::size_t row = mixingTurn_++ % turns; row < links_.size(); row += turns) {
        const Lanes share = nearness(links_[row]) * (turns * colorMixing / 2);
        for (int lane = 0; lane < laneCount; ++lane) {
            const auto [first, second] = links_[row].pairs[lane];
            const Lanes exchange = (particles[second].color - particles[first].color) * share[lane];
            particles[first].color += exchange;
            particles[second].color -= exchange;
        }
    }
}

void LiquidSolver::takeOff(std::span<const Particle> particles, Shift fall) {
    starts_.assign(particles.size(), {});
    aims_.resize(particles.size());
    viscosities_.resize(particles.size());
    for (std::size_t i = 0; i < particles.size(); ++i) {
        aims_[i] = toShift(particles[i].velocity);
        viscosities_[i] =
            particles[i].kind == ParticleKind::Viscous ? viscousViscosity_ : waterViscosity;
    }
    for (Shift& aim : aims_)
        aim = limited(aim, speedLimit) * substepSeconds_ + fall;
}

void LiquidSolver::rubNeighbours() {
    for (const Links& links : links_) {
        const Lanes viscosity = lanesOf([&](int lane) {
            return std::max(viscosities_[links.pairs[lane].first],
                            viscosities_[links.pairs[lane].second]);
        });
        links.pushApart(aims_, links.differenceOf(aims_) * (nearness(links) * viscosity * -0.5F));
    }
}

void LiquidSolver::restrainMoves() {
    const float longestMove = speedLimit * substepSeconds_;
    const float highestRise = wellingSpeed * substepSeconds_;
    for (std::size_t i = 0; i < ends_.size(); ++i) {
        const Shift& start = starts_[i];
        const Shift move = withRiseLimit(ends_[i] - start, aims_[i] - start, highestRise);
        ends_[i] = start + limited(move, longestMove);
    }
}

// Works out how much of each move carries on into the next substep.
void LiquidSolver::finishMoves(Shift fall) {
    const float highestRise = leapingSpeed * substepSeconds_;
    const float draggedMove = dragSpeedLimit * substepSeconds_;
    const float drag = dragPerSecond * substepSeconds_;
    const auto excesses = crowding_.excesses();
    for (std::size_t i = 0; i < ends_.size(); ++i) {
        const float excess = excesses[i];
        const Shift flight = aims_[i] - starts_[i];
        const Shift push = (ends_[i] - aims_[i]) * (1 - overlapLoss * overlapping.at(excess));
        // A packed pool swells as fast as the wide patches push it.
        const Shift move = withRiseLimit(flight + push, flight + bulk_.pushes()[i], highestRise);
        const Shift lost = limited(move, draggedMove) * (drag * submerged.at(excess));
        aims_[i] = ends_[i] + move - lost + fall * (1 - deep.at(excess));
    }
    starts_.swap(ends_);
}

void LiquidSolver::land(std::span<Particle> particles, Shift fall) const {
    for (std::size_t i = 0; i < particles.size(); ++i) {
        particles[i].position += toPoint(starts_[i]);
        particles[i].velocity = toPoint((aims_[i] - starts_[i] - fall) * (1 / substepSeconds_));
    }
}

} // namespace quibra
