#include "DUV/quibraEngine/elements/pipe/pipeLiquid.hpp"

#include "DUV/quibraEngine/elements/container/tankShape.hpp"
#include "DUV/quibraEngine/fluidInfra.hpp"
#include "platform/physics/physicsWorld.hpp"

namespace quibra {
namespace {

// Points per second.
constexpr double slowestInPipe = 50;
constexpr double fastestInPipe = 1000;
// A slower jet would run down the near wall, and a faster one climb the far wall, up to the rim.
constexpr double slowestIntoTank = 150;
constexpr double fastestIntoTank = 260;
constexpr double longestCrossingSeconds = 0.7;

// A model step spans two steps of the physics.
constexpr double secondsPerStep = 2 * PhysicsWorld::stepSeconds;
// As shares of the bore's height.
constexpr double deepestStream = 0.85;
constexpr double deepestJet = 0.5;
// Ten tenths add up to just short of one particle.
constexpr double wholeParticleTolerance = 0.0001;

} // namespace

void PipeLiquid::makeFrame(const Bore& bore) {
    bore_ = bore;
    removeFrame();
    for (const TurnedBox& wall : bore.walls())
        frame_.emplace_back(fluidInfra_.world(), BodyParams{.shape = wall});
}

double PipeLiquid::createParticles(double amount, Color color) {
    const double due = amount + pendingParticles_;
    const double whole = std::floor(due + wholeParticleTolerance);
    pendingParticles_ = due > whole ? due - whole : 0;
    if (amount > 0)
        lastAmount_ = amount;
    const double stride = std::min(speedInPipe() * secondsPerStep, bore_.length());
    const double depth = std::min(depthFor(whole, stride), deepestStream * bore_.height());
    return createStream({whole, bore_.at(0, 0.45), {stride, depth}, speedInPipe(), color});
}

double PipeLiquid::handOver(const TankShape& tank, Color color) {
    ParticleSystem& liquid = fluidInfra_.particleSystem();
    // The stream closes this gap again before it is next drawn.
    const double gap = fluidInfra_.particleRadius() / 2 + speedInPipe() * PhysicsWorld::stepSeconds;
    const int arrived = liquid.destroyInBox(bore_.lastStretch(gap));
    // Left to itself a slow stream would stall, and come out in gulps.
    liquid.setVelocityInBox(bore_.box(), {bore_.heading() * speedInPipe(), 0});

    const double speed = std::clamp(fillingSpeed(), slowestIntoTank, fastestIntoTank);
    const double stride = speed * secondsPerStep;
    const double rise = depthFor(1, stride);
    const double inJet = std::min<double>(arrived, std::ceil(deepestJet * bore_.height() / rise));
    const double depth = inJet * rise;

    const Point start = tank.admitted(bore_.at(bore_.mouth(), 0.45), depth);
    createStream({inJet, start, {stride, depth}, speed, color, ParticleKind::Viscous});
    return arrived - inJet;
}

int PipeLiquid::countParticles() const {
    return fluidInfra_.particleSystem().countInBox(bore_.box());
}

int PipeLiquid::emptyParticles() {
    return fluidInfra_.particleSystem().destroyInBox(bore_.box());
}

// The particles are spread evenly, in the same pattern at every step, and only as deep as they
// need. Strewn by chance they would overlap, and burst into spray.
int PipeLiquid::createStream(const Stream& stream) {
    const double rise = stream.size.height / stream.count;
    double row = 0;
    return fluidInfra_.particleSystem().createMany(stream.count, [&] {
        const double share = std::fmod(row * std::numbers::phi, 1);
        const Point offset{bore_.heading() * stream.size.width * share, -rise * (row++ + 0.5)};
        return ParticleParams{.position = stream.start + offset,
                              .velocity = {bore_.heading() * stream.speed, 0},
                              .color = stream.color.withAlpha(liquidAlpha),
                              .kind = stream.kind};
    });
}

double PipeLiquid::depthFor(double particles, double stride) const {
    return particles * particleArea(fluidInfra_.particleRadius()) / stride;
}

// In step with the room that the particles need, so that a pipe looks as full at any rate.
double PipeLiquid::fillingSpeed() const {
    return 70 * lastAmount_ * std::pow(fluidInfra_.particleRadius(), 2) / bore_.height();
}

// No slower than a tank ahead can wait: the liquid in the pipe is missing from its level.
double PipeLiquid::speedInPipe() const {
    const double crossing = bore_.isCapped() ? bore_.length() / longestCrossingSeconds : 0;
    return std::clamp(std::max(fillingSpeed(), crossing), slowestInPipe, fastestInPipe);
}

} // namespace quibra
