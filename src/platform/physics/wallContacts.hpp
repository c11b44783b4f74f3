// Which particles are near which walls, and the rule that keeps the liquid in: no move is made
// whose straight path crosses a wall, however fast it is.
#pragma once

#include "platform/physics/particleGrid.hpp"
#include "platform/physics/shift.hpp"
#include "platform/physics/wall.hpp"

namespace quibra {

// Moves each particle that lies inside a wall out by the nearest face, without giving it speed.
// Returns whether there was one.
bool freeFromWalls(ParticleGrid& grid, std::span<const Wall> walls, WorkerPool& workers);

class WallContacts {
public:
    struct Contact {
        std::uint32_t particle;
        const Wall* wall;
        // From the wall to where the particle began the step.
        Shift direction;
        float distance;

        // Exact beside a face, and too small around a corner.
        float distanceAfter(Shift shift) const { return distance + dot(shift, direction); }
    };

    // Lists the walls within `reach` of each particle, in their order.
    void find(const ParticleGrid& grid, std::span<const Wall> walls, double reach,
              WorkerPool& workers);
    std::span<const Contact> all() const { return contacts_; }

    // Where the contacts of the particles from the given one on begin.
    std::size_t firstOf(std::size_t particle) const;

    // Changes the ends of the particles' moves so that they slide along the walls that they meet:
    // of the particles of the given contacts, which are whole.
    static void confine(std::span<const Particle> particles, std::span<const Shift> starts,
                        std::span<Shift> ends, std::span<const Contact> contacts);

private:
    std::vector<Contact> contacts_; // ordered by particle
    // Scratch memory: the boxes that the walls reach, and what each stretch of particles found.
    std::vector<Box> reaches_;
    std::vector<std::vector<Contact>> stretches_;
};

} // namespace quibra
