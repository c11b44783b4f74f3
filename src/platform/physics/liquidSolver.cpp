#include "platform/physics/liquidSolver.hpp"

#include "platform/core/freshMemory.hpp"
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

void LiquidSolver::advance(ParticleGrid& grid, std::span<const Wall> walls, Point gravity,
                           WorkerPool& workers) {
    // The pool's least share counts particles.
    workers.shareOut(grid.particles().size());
    if (!grid.isTidy())
        grid.sort(workers);
    if (freeFromWalls(grid, walls, workers))
        grid.sort(workers);
    const double longestWay = speedLimit * substepSeconds_ * substeps;
    contacts_.find(grid, walls, std::max(longestWay + 1, crowding_.wallReach()), workers);
    const Shift fall = toShift(gravity) * (substepSeconds_ * substepSeconds_);
    cutIntoBands(grid, fall, workers);
    bulk_.place(grid.particles(), grid.bounds(), workers);
    mixAndRub(grid.particles(), workers);
    bands_.forEach(workers, [&](std::size_t band) {
        const std::size_t begin = bands_.particles[band];
        std::copy(aims_.begin() + std::ptrdiff_t(begin),
                  aims_.begin() + std::ptrdiff_t(bands_.particles[band + 1]),
                  ends_.begin() + std::ptrdiff_t(begin));
    });
    for (int substep = 0; substep < substeps; ++substep) {
        crowding_.measure(aims_, links_, contacts_.all(), bands_, workers);
        crowding_.relieve(ends_, links_, contacts_.all(), bands_, workers);
        bulk_.measure(aims_, bands_, workers);
        moveOn(grid.particles(), fall, workers);
    }
    land(grid.particles(), fall, workers);
    grid.sort(workers);
}

// Each band finds the pairs of its particles and lays out their links, into its own stretch of
// the links; its particles take off meanwhile.
void LiquidSolver::cutIntoBands(const ParticleGrid& grid, Shift fall, WorkerPool& workers) {
    // Enough for a few bands to every thread at 50,000 particles, and few enough that a band's
    // links and their closenesses stay in a core's own cache.
    constexpr std::size_t particlesPerBand = 1024;
    // A settled liquid has about 6.6 pairs to a particle, and one just poured 8.4. With room for
    // more, a band's list seldom grows by doubling as it is found, which would clear and copy it.
    constexpr std::size_t pairsPerParticle = 10;
    bands_.particles = grid.bandStarts(particlesPerBand);
    const std::size_t count = bands_.count();
    pairsOfBands_.resize(count);
    std::vector<std::size_t> found(count);
    const std::size_t particles = grid.particles().size();
    for (std::vector<Shift>* shifts : {&starts_, &aims_, &ends_})
        reserveAnewOnWorkers(*shifts, particles, workers);
    reserveAnewOnWorkers(viscosities_, particles, workers);
    starts_.resize(particles);
    aims_.resize(particles);
    ends_.resize(particles);
    viscosities_.resize(particles);
    crowding_.prepare(particles, workers);
    workers.forEach(count, [&](std::size_t band) {
        const std::size_t begin = bands_.particles[band];
        const std::size_t end = bands_.particles[band + 1];
        std::vector<ParticlePair>& pairs = pairsOfBands_[band];
        if (const std::size_t room = (end - begin) * pairsPerParticle; pairs.size() < room) {
            pairs.clear();
            pairs.resize(room);
        }
        found[band] = grid.findPairs(begin, end, pairs);
        takeOff(grid.particles(), begin, end, fall);
    });
    bands_.links.assign(1, 0);
    bands_.contacts.assign(1, 0);
    for (std::size_t band = 0; band < count; ++band) {
        bands_.links.push_back(bands_.links.back() + rowsOfLinks(found[band]));
        bands_.contacts.push_back(contacts_.firstOf(bands_.particles[band + 1]));
    }
    resizeScratch(links_, bands_.links.back());
    workers.forEach(count, [&](std::size_t band) {
        const auto spare = static_cast<std::uint32_t>(bands_.particles[band]);
        layOutLinks(grid.particles(), std::span(pairsOfBands_[band]).first(found[band]), spare,
                    Bands::part(std::span(links_), bands_.links, band), bands_.links[band]);
    });
}

// From 0 at the reach to 1 for particles that coincide.
inline Lanes LiquidSolver::nearness(const Links& links) const {
    const auto perReachSquared = static_cast<float>(1 / (reach() * reach()));
    return notBelowZero(1 - links.offset.squaredLength() * perReachSquared);
}

// Both write the particles of the links, so they share the rounds.
void LiquidSolver::mixAndRub(std::span<Particle> particles, WorkerPool& workers) {
    const std::size_t turn = mixingTurn_++;
    bands_.inTwoRounds(workers, [&](std::size_t band) {
        mixColors(particles, band, turn);
        rubNeighbours(band);
    });
}

// Colours mix slowly, so the links take turns and mix that much more when theirs has come.
void LiquidSolver::mixColors(std::span<Particle> particles, std::size_t band,
                             std::size_t mixingTurn) {
    constexpr std::size_t turns = 5;
    const std::size_t turn = mixingTurn % turns;
    {
        const std::size_t begin = bands_.links[band];
        for (std::size_t row = begin + (turns + turn - begin % turns) % turns;
             row < bands_.links[band + 1]; row += turns) {
            const Lanes share = nearness(links_[row]) * (turns * colorMixing / 2);
            for (int lane = 0; lane < laneCount; ++lane) {
                const auto [first, second] = links_[row].pairs[lane];
                const Lanes exchange =
                    (particles[second].color - particles[first].color) * share[lane];
                particles[first].color += exchange;
                particles[second].color -= exchange;
            }
        }
    }
}

// Also forgets the first substep's excesses, as moveOn does those of the next.
void LiquidSolver::takeOff(std::span<const Particle> particles, std::size_t begin, std::size_t end,
                           Shift fall) {
    for (std::size_t i = begin; i < end; ++i) {
        starts_[i] = {};
        aims_[i] = limited(toShift(particles[i].velocity), speedLimit) * substepSeconds_ + fall;
        viscosities_[i] =
            particles[i].kind == ParticleKind::Viscous ? viscousViscosity_ : waterViscosity;
    }
    crowding_.forget(begin, end);
}

void LiquidSolver::rubNeighbours(std::size_t band) {
    for (const Links& links : Bands::part(std::span(links_), bands_.links, band)) {
        const Lanes viscosity = lanesOf([&](int lane) {
            return std::max(viscosities_[links.pairs[lane].first],
                            viscosities_[links.pairs[lane].second]);
        });
        links.pushApart(aims_, links.differenceOf(aims_) * (nearness(links) * viscosity * -0.5F));
    }
}

// A particle's move is pushed by the bulk pressure, restrained, kept out of the walls, and carried
// on: each of these reads and writes only the particle itself, so a band does all four for its
// particles at once. It then
// makes them ready for the next substep: their excesses forgotten, and the ends of their moves
// where they aim, which is where the swap below puts the starts.
void LiquidSolver::moveOn(std::span<const Particle> particles, Shift fall, WorkerPool& workers) {
    const auto contacts = contacts_.all();
    bands_.forEach(workers, [&](std::size_t band) {
        const std::size_t begin = bands_.particles[band];
        const std::size_t end = bands_.particles[band + 1];
        bulk_.relieve(ends_, fall.y, begin, end);
        for (std::size_t i = begin; i < end; ++i)
            restrainMove(i);
        WallContacts::confine(particles, starts_, ends_,
                              Bands::part(contacts, bands_.contacts, band));
        for (std::size_t i = begin; i < end; ++i) {
            finishMove(i, fall);
            starts_[i] = aims_[i];
        }
        crowding_.forget(begin, end);
    });
    starts_.swap(ends_);
}

void LiquidSolver::restrainMove(std::size_t i) {
    const float longestMove = speedLimit * substepSeconds_;
    const float highestRise = wellingSpeed * substepSeconds_;
    const Shift& start = starts_[i];
    const Shift move = withRiseLimit(ends_[i] - start, aims_[i] - start, highestRise);
    ends_[i] = start + limited(move, longestMove);
}

// Works out how much of the move carries on into the next substep.
void LiquidSolver::finishMove(std::size_t i, Shift fall) {
    const float highestRise = leapingSpeed * substepSeconds_;
    const float draggedMove = dragSpeedLimit * substepSeconds_;
    const float drag = dragPerSecond * substepSeconds_;
    const float excess = crowding_.excesses()[i];
    const Shift flight = aims_[i] - starts_[i];
    const Shift push = (ends_[i] - aims_[i]) * (1 - overlapLoss * overlapping.at(excess));
    // A packed pool swells as fast as the wide patches push it.
    const Shift move = withRiseLimit(flight + push, flight + bulk_.pushes()[i], highestRise);
    const Shift lost = limited(move, draggedMove) * (drag * submerged.at(excess));
    aims_[i] = ends_[i] + move - lost + fall * (1 - deep.at(excess));
}

void LiquidSolver::land(std::span<Particle> particles, Shift fall, WorkerPool& workers) const {
    bands_.forEach(workers, [&](std::size_t band) {
        for (std::size_t i = bands_.particles[band]; i < bands_.particles[band + 1]; ++i) {
            particles[i].position += toPoint(starts_[i]);
            particles[i].velocity = toPoint((aims_[i] - starts_[i] - fall) * (1 / substepSeconds_));
        }
    });
}

} // namespace quibra
