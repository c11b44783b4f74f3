// Which particles are near which walls, and the rule that keeps the liquid in: no move is made
// whose straight path crosses a wall, however fast it is.
#pragma once

#include "platform/physics/particleGrid.hpp"
#include "platform/physics/wall.hpp"

namespace quibra {

// Moves each particle that lies inside a wall out by the nearest face, without giving it speed.
// Returns whether there was one.
bool freeFromWalls(ParticleGrid& grid, std::span<const Wall> walls);

class WallContacts {
public:
    struct Contact {
        std::uint32_t particle;
        const Wall* wall;
        // From the wall to the particle, as last measured.
        Point direction;
        double distance = 0;
    };

    // Lists the walls within `reach` of each particle.
    void find(const ParticleGrid& grid, std::span<const Wall> walls, double reach);
    std::span<const Contact> measureGaps(std::span<const Point> positions);
    std::span<const Contact> all() const { return contacts_; }

    // Changes the ends of the particles' moves so that they slide along the walls that they meet.
    // The gaps must have been measured at the starts.
    void confine(std::span<const Point> starts, std::span<Point> ends) const;

private:
    std::vector<Contact> contacts_; // ordered by particle
};

} // namespace quibra
