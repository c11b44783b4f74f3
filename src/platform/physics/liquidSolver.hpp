// Moves the particles of one system as a liquid. In each of a few substeps the particles fly
// ahead, those that would be crowded there push each other apart, the walls turn them aside, and
// the move that results becomes their velocity.
//
// Where calm and realism conflict, calm wins: particles are created on top of each other all the
// time, and a single drop that leaps to a tank's rim changes the numbers of a run.
#pragma once

#include "platform/physics/bulkPressure.hpp"
#include "platform/physics/crowding.hpp"

namespace quibra {

class LiquidSolver {
public:
    LiquidSolver(double radius, double viscousStrength, double stepSeconds);

    // How far apart two particles still feel each other: the cell size that the grid must have.
    double reach() const { return crowding_.reach(); }

    // One step, with gravity in points per second squared. Leaves the grid tidy. The workers
    // share it out, and the result is the same with any number of them.
    void advance(ParticleGrid& grid, std::span<const Wall> walls, Point gravity,
                 WorkerPool& workers);

private:
    void cutIntoBands(const ParticleGrid& grid, Shift fall, WorkerPool& workers);
    void takeOff(std::span<const Particle> particles, std::size_t begin, std::size_t end,
                 Shift fall);
    void mixAndRub(std::span<Particle> particles, WorkerPool& workers);
    void mixColors(std::span<Particle> particles, std::size_t band, std::size_t mixingTurn);
    void rubNeighbours(std::size_t band);
    Lanes nearness(const Links& links) const;
    void moveOn(std::span<const Particle> particles, Shift fall, WorkerPool& workers);
    void restrainMove(std::size_t particle);
    void finishMove(std::size_t particle, Shift fall);
    void land(std::span<Particle> particles, Shift fall, WorkerPool& workers) const;

    float viscousViscosity_;
    float substepSeconds_;
    Crowding crowding_;
    BulkPressure bulk_;
    WallContacts contacts_;
    Bands bands_;
    std::vector<std::vector<ParticlePair>> pairsOfBands_;
    Scratch<Links> links_;
    std::size_t mixingTurn_ = 0;

    // By particle, from where it began the step: where it is, where it would fly to in this
    // substep, and where it ends up.
    std::vector<Shift> starts_;
    std::vector<Shift> aims_;
    std::vector<Shift> ends_;
    std::vector<float> viscosities_;
};

} // namespace quibra
