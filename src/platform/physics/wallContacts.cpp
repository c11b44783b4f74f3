#include "platform/physics/wallContacts.hpp"

#include <numeric>

namespace quibra {
namespace {

using Contact = WallContacts::Contact;

bool mayMeet(const Contact& contact, Shift from, Shift to) {
    constexpr float roundingError = 1e-3F;
    return std::min(contact.distanceAfter(from), contact.distanceAfter(to)) < roundingError;
}

Shift slide(Point origin, Shift from, Shift to, std::span<const Contact> contacts) {
    // A move that still meets a wall after so many turns is wedged, and is not made.
    constexpr int turns = 4;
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
    return from;
}

} // namespace

bool freeFromWalls(ParticleGrid& grid, std::span<const Wall> walls) {
    bool moved = false;
    for (const Wall& wall : walls) {
        grid.forEachIn(wall.bounds(), [&](std::size_t index) {
            Point& position = grid.particles()[index].position;
            if (wall.contains(position)) {
                position = wall.wayOut(position, walls);
                moved = true;
            }
        });
    }
    return moved;
}

void WallContacts::find(const ParticleGrid& grid, std::span<const Wall> walls, double reach) {
    contacts_.clear();
    for (const Wall& wall : walls) {
        grid.forEachIn(wall.bounds().widened(reach, reach), [&](std::size_t index) {
            const Point gap = wall.gapTo(grid.particles()[index].position);
            const double distance = std::sqrt(dot(gap, gap));
            if (distance <= reach) {
                contacts_.push_back({static_cast<std::uint32_t>(index), &wall,
                                     distance > 0 ? toShift(gap / distance) : Shift{},
                                     static_cast<float>(distance)});
            }
        });
    }
    // Each wall's are in the order of the particles. Merged one wall at a time, they would cost as
    // much as all of them for each wall, which many tanks on one spot make plain. Counted out, each
    // particle keeps its walls in their order.
    firsts_.assign(grid.particles().size() + 1, 0);
    for (const Contact& contact : contacts_)
        ++firsts_[contact.particle + 1];
    std::partial_sum(firsts_.begin(), firsts_.end(), firsts_.begin());
    sorted_.resize(contacts_.size());
    for (const Contact& contact : contacts_)
        sorted_[firsts_[contact.particle]++] = contact;
    std::swap(contacts_, sorted_);
}

std::size_t WallContacts::firstOf(std::size_t particle) const {
    return std::ranges::lower_bound(contacts_, particle, {}, &Contact::particle) -
           contacts_.begin();
}

void WallContacts::confine(std::span<const Particle> particles, std::span<const Shift> starts,
                           std::span<Shift> ends, std::span<const Contact> contacts) {
    for (auto first = contacts.begin(); first != contacts.end();) {
        const std::uint32_t particle = first->particle;
        auto last = first + 1;
        while (last != contacts.end() && last->particle == particle)
            ++last;
        ends[particle] =
            slide(particles[particle].position, starts[particle], ends[particle], {first, last});
        first = last;
    }
}

} // namespace quibra
