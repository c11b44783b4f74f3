/*
 * Finds the particles near walls and bends their moves so that they stay outside. freeFromWalls
 * moves out those that already lie inside; find lists the pairs within reach, ordered by particle;
 * confine then takes one particle's contacts at a time and lets slide correct the end of its move.
 * Threads write to separate particles and to separate stretches' lists, which are joined in order.
 * The contacts point into the given walls, so those must stay in place while the contacts are
 * used.
 */
#include "platform/physics/wallContacts.hpp"

#include <algorithm>

namespace quibra {
namespace {

using Contact = WallContacts::Contact;

// The work is cut into stretches of these, whatever the number of threads.
constexpr std::size_t particlesPerStretch = 4096;

bool mayMeet(const Contact& contact, Shift from, Shift to) {
    constexpr float roundingError = 1e-3F;
    // The estimate changes linearly along a straight move, so its least value is at one end. It
    // does not exceed the true distance, so a wall skipped here is not met. At distance 2, a shift
    // of 1.5 toward the wall leaves 0.5 and is skipped; one of 2.5 gives -0.5 and is tested.
    return std::min(contact.distanceAfter(from), contact.distanceAfter(to)) < roundingError;
}

Shift slide(Point origin, Shift from, Shift to, std::span<const Contact> contacts) {
    // A move that still meets a wall after so many turns is wedged, and is not made.
    constexpr int turns = 4;
    // A corrected path may meet another wall, so it is tested again from the same start. In a
    // right-angled corner the first turn clears one wall, the second the other, and the third
    // finds the path free.
    for (int turn = 0; turn < turns; ++turn) {
        std::optional<Wall::Hit> first;
        for (const Contact& contact : contacts) {
            if (!mayMeet(contact, from, to))
                continue;
            const auto hit = contact.wall->hit(origin + toPoint(from), origin + toPoint(to));
            if (hit && (!first || hit->share < first->share))
                first = hit;
        }
        if (!first)
            return to;
        to += toShift(first->correction);
    }
    // The end corrected in the last turn has not been tested, so the particle stays at its start.
    return from;
}

} // namespace

bool freeFromWalls(ParticleGrid& grid, std::span<const Wall> walls, WorkerPool& workers) {
    std::vector<Box> bounds;
    bounds.reserve(walls.size());
    for (const Wall& wall : walls)
        bounds.push_back(wall.bounds());
    const ParticleGrid::BoxSearch search(grid, bounds);
    const std::span<Particle> particles = grid.particles();
    // Not a vector of bools, whose elements share bytes.
    std::vector<char> moved((particles.size() + particlesPerStretch - 1) / particlesPerStretch);
    workers.forEachStretch(
        particles.size(), particlesPerStretch, [&](std::size_t begin, std::size_t end) {
            search.forEachBetween(begin, end, [&](std::size_t index, std::size_t wall) {
                Point& position = particles[index].position;
                if (walls[wall].contains(position)) {
                    // The way out is sought past all the walls, so that leaving one does not put
                    // the particle into its neighbour.
                    position = walls[wall].wayOut(position, walls);
                    moved[begin / particlesPerStretch] = 1;
                }
            });
        });
    return std::ranges::find(moved, 1) != moved.end();
}

void WallContacts::find(const ParticleGrid& grid, std::span<const Wall> walls, double reach,
                        WorkerPool& workers) {
    reaches_.clear();
    for (const Wall& wall : walls)
        reaches_.push_back(wall.bounds().widened(reach, reach));
    const ParticleGrid::BoxSearch search(grid, reaches_);
    const std::span<const Particle> particles = grid.particles();
    // Rounded up: 4097 particles make two stretches.
    const std::size_t stretches =
        (particles.size() + particlesPerStretch - 1) / particlesPerStretch;
    if (stretches_.size() < stretches)
        stretches_.resize(stretches);
    workers.forEachStretch(
        particles.size(), particlesPerStretch, [&](std::size_t begin, std::size_t end) {
            std::vector<Contact>& found = stretches_[begin / particlesPerStretch];
            found.clear();
            search.forEachBetween(begin, end, [&](std::size_t index, std::size_t wall) {
                // The upright box around a turned wall takes in places beyond the reach, so the
                // true distance decides.
                const Point gap = walls[wall].gapTo(particles[index].position);
                const double distance = std::sqrt(dot(gap, gap));
                if (distance <= reach) {
                    // At distance zero there is no direction to divide out. The zero shift keeps
                    // distanceAfter at 0, so mayMeet passes such a contact on to the exact test.
                    found.push_back({static_cast<std::uint32_t>(index), &walls[wall],
                                     distance > 0 ? toShift(gap / distance) : Shift{},
                                     static_cast<float>(distance)});
                }
            });
        });
    contacts_.clear();
    // Counts this call's stretches, not stretches_.size(): the list does not shrink, and its tail
    // may still hold contacts from a call with more particles.
    for (std::size_t stretch = 0; stretch < stretches; ++stretch)
        contacts_.insert(contacts_.end(), stretches_[stretch].begin(), stretches_[stretch].end());
}

std::size_t WallContacts::firstOf(std::size_t particle) const {
    // A particle without contacts gives the place of the next one that has some. With contacts of
    // particles 2, 2 and 5, asking for 3 gives 2, and asking for 6 gives 3, the end.
    return std::ranges::lower_bound(contacts_, particle, {}, &Contact::particle) -
           contacts_.begin();
}

void WallContacts::confine(std::span<const Particle> particles, std::span<const Shift> starts,
                           std::span<Shift> ends, std::span<const Contact> contacts) {
    for (auto first = contacts.begin(); first != contacts.end();) {
        const std::uint32_t particle = first->particle;
        auto last = first + 1;
        // A particle's contacts must not be split between calls, or a correction for one wall
        // would go untested against the others.
        while (last != contacts.end() && last->particle == particle)
            ++last;
        ends[particle] =
            slide(particles[particle].position, starts[particle], ends[particle], {first, last});
        first = last;
    }
}

} // namespace quibra
