// What gives the liquid its volume. Each particle counts its neighbours, the close ones for more;
// what it counts beyond the density of liquid at rest is a pressure that pushes them away.
#pragma once

#include "platform/physics/bands.hpp"
#include "platform/physics/links.hpp"
#include "platform/physics/scratch.hpp"
#include "platform/physics/wallContacts.hpp"

namespace quibra {

class Crowding {
public:
    using Contacts = std::span<const WallContacts::Contact>;

    Crowding(double radius, double substepSeconds);

    // How far a particle feels another particle, and a wall.
    double reach() const { return reach_; }
    double wallReach() const { return reach_ / 2; }

    // Makes room for the particles, whose excesses are then to be forgotten band by band.
    void prepare(std::size_t particles, WorkerPool& workers);
    // Before a measure, for a stretch of particles.
    void forget(std::size_t begin, std::size_t end);
    // The shifts count from where the particles began the step.
    void measure(std::span<const Shift> shifts, std::span<const Links> links, Contacts contacts,
                 const Bands& bands, WorkerPool& workers);
    // By particle, how far its density lies above that at rest: about 0.1 at the floor of a tank.
    std::span<const float> excesses() const { return excesses_; }
    // Adds one substep's push to the shifts, given the links and contacts that were measured. The
    // excesses stay as they were measured.
    void relieve(std::span<Shift> shifts, std::span<const Links> links, Contacts contacts,
                 const Bands& bands, WorkerPool& workers);

private:
    struct Closeness {
        Lanes amount;     // from 0 at the reach to 1 where the two particles coincide
        ShiftLanes along; // of that length, from the first to the second
    };

    void measureLinks(std::span<const Shift> shifts, std::span<const Links> links,
                      std::span<Closeness> closenesses);
    void measureWalls(std::span<const Shift> shifts, Contacts contacts,
                      std::span<float> closenesses);

    double reach_;
    float spring_;

    Scratch<Closeness> closenesses_; // by link
    Scratch<float> wallClosenesses_; // by contact

    std::vector<float> excesses_;
};

} // namespace quibra
