// The liquid in one pipe and the walls that guide it. It is always positive liquid, whichever way
// it runs.
#pragma once

#include "DUV/quibraEngine/elements/pipe/bore.hpp"
#include "platform/core/color.hpp"
#include "platform/physics/body.hpp"
#include "platform/physics/particle.hpp"

namespace quibra {

class FluidInfra;
struct TankShape;

class PipeLiquid {
public:
    explicit PipeLiquid(FluidInfra& fluidInfra) : fluidInfra_(fluidInfra) {}

    void makeFrame(const Bore& bore);
    void removeFrame() { frame_.clear(); }

    // Forgets the fraction of a particle that was carried over.
    void reset() { pendingParticles_ = 0; }
    // Lets an amount in at the back and returns how many particles that makes. What is left over of
    // a particle goes into the next step.
    double createParticles(double amount, Color color);
    // Moves the particles that have reached the front through the wall, into the tank, and returns
    // how many more arrived than its mouth can pass.
    double handOver(const TankShape& tank, Color color);

    int countParticles() const;
    // Returns how many there were.
    int emptyParticles();

private:
    // One step's stretch of a stream.
    struct Stream {
        double count;
        Point start; // its lower corner at the back
        Size size;
        double speed;
        Color color;
        ParticleKind kind = ParticleKind::Water;
    };

    int createStream(const Stream& stream);
    // How deep that many particles lie when they share a stretch of this length.
    double depthFor(double particles, double stride) const;
    double fillingSpeed() const;
    double speedInPipe() const;

    FluidInfra& fluidInfra_;
    Bore bore_;
    std::vector<Body> frame_;
    double pendingParticles_ = 0;
    double lastAmount_ = 0; // of the last step in which anything came in
};

} // namespace quibra
