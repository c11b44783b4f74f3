// Moves the particles of one system as a liquid. In each of a few substeps the particles fly
// ahead, those that would be crowded there push each other apart, the walls turn them aside, and
// the move that results becomes their velocity.
//
// Where calm and realism conflict, calm wins: particles are created on top of each other all the
// time, and a single drop that leaps to a tank's rim changes the numbers of a run.
#pragma once

#include "platform/physics/crowding.hpp"

namespace quibra {

class LiquidSolver {
public:
    LiquidSolver(double radius, double viscousStrength, double stepSeconds);

    // How far apart two particles still feel each other: the cell size that the grid must have.
    double reach() const { return crowding_.reach(); }

    // One step, with gravity in points per second squared. Leaves the grid tidy.
    void advance(ParticleGrid& grid, std::span<const Wall> walls, Point gravity);

private:
    void blendNeighbours(std::span<Particle> particles, std::span<const ParticlePair> pairs) const;
    void takeOff(std::span<const Particle> particles, Point fall);
    void restrainMoves();
    void finishMoves(Point fall);
    void land(std::span<Particle> particles, Point fall) const;

    double viscousStrength_;
    double substepSeconds_;
    Crowding crowding_;
    WallContacts contacts_;

    // By particle: where it is, where it would fly to in this substep, and where it ends up.
    std::vector<Point> starts_;
    std::vector<Point> aims_;
    std::vector<Point> ends_;
};

} // namespace quibra
