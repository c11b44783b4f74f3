// What gives the liquid its volume. Each particle counts its neighbours, the close ones for more;
// what it counts beyond the density of liquid at rest is a pressure that pushes them away.
#pragma once

#include "platform/physics/wallContacts.hpp"

namespace quibra {

class Crowding {
public:
    using Pairs = std::span<const ParticlePair>;
    using Contacts = std::span<const WallContacts::Contact>;

    Crowding(double radius, double substepSeconds);

    // How far a particle feels another particle, and a wall.
    double reach() const { return reach_; }
    double wallReach() const { return reach_ / 2; }

    void measure(std::span<const Point> positions, Pairs pairs, Contacts contacts);
    // By particle, how far its density lies above that at rest: about 0.1 at the floor of a tank.
    std::span<const float> excesses() const { return excesses_; }
    // Moves the particles by one substep's push, given the pairs and contacts that were measured.
    void relieve(std::span<Point> positions, Pairs pairs, Contacts contacts);

private:
    struct Link {
        float x;
        float y;
    };

    void measureLinks(std::span<const Point> positions, Pairs pairs);
    double closenessTo(const WallContacts::Contact& contact) const;

    double reach_;
    float spring_;

    // By pair: its closeness, from 0 at the reach to 1 where the two coincide, and a vector of
    // that length from the first particle to the second.
    std::vector<float> closenesses_;
    std::vector<Link> links_;

    std::vector<float> excesses_;
    std::vector<float> pressures_; // points of push per unit of closeness
};

} // namespace quibra
