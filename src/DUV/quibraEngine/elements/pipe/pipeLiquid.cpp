#include "DUV/quibraEngine/elements/pipe/pipeLiquid.hpp"

#include "DUV/quibraEngine/fluidInfra.hpp"
#include "platform/core/random.hpp"
#include "platform/physics/physicsWorld.hpp"

namespace quibra {
namespace {

// Points per second. A faster jet into a tank would climb the far wall, up to the rim.
constexpr double fastestInPipe = 1000;
constexpr double fastestIntoTank = 200;
// A model step spans two steps of the physics.
constexpr double secondsPerStep = 2 * PhysicsWorld::stepSeconds;
// Ten tenths add up to just short of one particle.
constexpr double wholeParticleTolerance = 0.0001;

} // namespace

PipeLiquid::PipeLiquid(FluidInfra& fluidInfra, Random& random)
    : fluidInfra_(fluidInfra), random_(random) {}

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

    const double speed = std::min(speedFor(whole, 70), fastestInPipe);
    // Over the way that they cover in a step, so that the steps join into one stream.
    const double spread = std::min(speed * secondsPerStep, bore_.length() / 2);
    return fluidInfra_.particleSystem().createMany(whole, [&] {
        const double along = random_.between(0, spread);
        return ParticleParams{.position = bore_.at(along, random_.between(-0.4, 0.4)),
                              .velocity = {bore_.heading() * speed, 0},
                              .color = color.withAlpha(liquidAlpha)};
    });
}

void PipeLiquid::handOver(const TankShape& tank, Color color) {
    ParticleSystem& liquid = fluidInfra_.particleSystem();
    const double radius = liquid.radius();
    const int arrived = liquid.destroyInBox(bore_.lastStretch(radius));
    const double speed = std::min(speedFor(arrived, 90), fastestIntoTank);
    liquid.createMany(arrived, [&] {
        const double along = bore_.mouth() + random_.between(radius, 3 * radius);
        const Point place = bore_.at(along, random_.between(-0.15, 0.55));
        return ParticleParams{.position = tank.admitted(place),
                              .velocity = {bore_.heading() * speed, 0},
                              .color = color.withAlpha(liquidAlpha)};
    });
}

int PipeLiquid::countParticles() const {
    return fluidInfra_.particleSystem().countInBox(bore_.box());
}

int PipeLiquid::emptyParticles() {
    return fluidInfra_.particleSystem().destroyInBox(bore_.box());
}

// In step with the room that the particles need, so that a pipe looks as full at any rate.
double PipeLiquid::speedFor(double particles, double briskness) const {
    const double radius = fluidInfra_.particleRadius();
    return particles * radius * radius / bore_.height() * briskness;
}

} // namespace quibra
