#include "platform/physics/crowding.hpp"

#include "platform/core/freshMemory.hpp"

namespace quibra {
namespace {

// Together these give each particle an area of about twice its radius squared.
constexpr double reachInRadii = 2.7;
constexpr float restDensity = 1.05F;

// The share of the reach by which an excess of 1 pushes. At 0.15 the liquid begins to shiver.
constexpr float stiffness = 0.1F;
// Crammed particles have so many neighbours that their full pressure would make them boil.
constexpr float excessLimit = 0.35F;

// A wall stands in for the neighbours that a particle lacks behind it. Without that, liquid would
// gather along the walls and creep up them.
constexpr float wallDensity = 0.33F;

// A weak spring between neighbours spaces drops evenly and holds streams and surfaces together.
constexpr double springAcceleration = 7000; // points per second squared
constexpr float restCloseness = 0.37F;

} // namespace

Crowding::Crowding(double radius, double substepSeconds)
    : reach_(reachInRadii * radius),
      spring_(static_cast<float>(springAcceleration * substepSeconds * substepSeconds)) {}

void Crowding::prepare(std::size_t particles, WorkerPool& workers) {
    reserveAnewOnWorkers(excesses_, particles, workers);
    excesses_.resize(particles);
}

void Crowding::forget(std::size_t begin, std::size_t end) {
    std::fill(excesses_.begin() + std::ptrdiff_t(begin), excesses_.begin() + std::ptrdiff_t(end),
              -restDensity);
}

void Crowding::measure(std::span<const Shift> shifts, std::span<const Links> links,
                       Contacts contacts, const Bands& bands, WorkerPool& workers) {
    resizeScratch(closenesses_, links.size());
    resizeScratch(wallClosenesses_, contacts.size());
    bands.inTwoRounds(workers, [&](std::size_t band) {
        const auto bandLinks = Bands::part(links, bands.links, band);
        const auto bandClosenesses = Bands::part(std::span(closenesses_), bands.links, band);
        // Few enough to stay in the nearest cache from one loop to the next.
        constexpr std::size_t batch = 128;
        for (std::size_t first = 0; first < bandLinks.size(); first += batch) {
            const std::size_t count = std::min(batch, bandLinks.size() - first);
            measureLinks(shifts, bandLinks.subspan(first, count),
                         bandClosenesses.subspan(first, count));
        }
        measureWalls(shifts, Bands::part(contacts, bands.contacts, band),
                     Bands::part(std::span(wallClosenesses_), bands.contacts, band));
    });
}

void Crowding::measureWalls(std::span<const Shift> shifts, Contacts contacts,
                            std::span<float> closenesses) {
    const auto perReach = static_cast<float>(1 / wallReach());
    for (std::size_t i = 0; i < contacts.size(); ++i) {
        const auto& contact = contacts[i];
        const float closeness =
            std::clamp(1 - contact.distanceAfter(shifts[contact.particle]) * perReach, 0.F, 1.F);
        closenesses[i] = closeness;
        excesses_[contact.particle] += wallDensity * closeness * closeness;
    }
}

// Three short loops, since the processor overlaps their rounds far better than those of a long one.
void Crowding::measureLinks(std::span<const Shift> shifts, std::span<const Links> links,
                            std::span<Closeness> closenesses) {
    for (std::size_t i = 0; i < links.size(); ++i)
        closenesses[i].along = links[i].offset + links[i].differenceOf(shifts);
    const auto perReach = static_cast<float>(1 / reach_);
    for (auto& [amount, along] : closenesses) {
        const Lanes squared = along.squaredLength() + 1e-20F;
        const Lanes distance = lanesOf([&](int lane) { return std::sqrt(squared[lane]); });
        amount = notBelowZero(1 - distance * perReach);
        along = along * (amount / distance);
    }
    for (std::size_t i = 0; i < links.size(); ++i) {
        const Lanes density = closenesses[i].amount * closenesses[i].amount;
        for (int lane = 0; lane < laneCount; ++lane) {
            excesses_[links[i].pairs[lane].first] += density[lane];
            excesses_[links[i].pairs[lane].second] += density[lane];
        }
    }
}

void Crowding::relieve(std::span<Shift> shifts, std::span<const Links> links, Contacts contacts,
                       const Bands& bands, WorkerPool& workers) {
    // Points of push per unit of closeness.
    const auto pressureOf =
        [&, pushPerExcess = stiffness * static_cast<float>(reach_)](std::uint32_t particle) {
            return pushPerExcess * std::min(std::max(excesses_[particle], 0.0F), excessLimit);
        };
    const auto wallStrength = static_cast<float>(wallDensity * reach_ / wallReach());
    bands.inTwoRounds(workers, [&](std::size_t band) {
        for (std::size_t i = bands.links[band]; i < bands.links[band + 1]; ++i) {
            const Lanes pressure = lanesOf([&](int lane) {
                return pressureOf(links[i].pairs[lane].first) +
                       pressureOf(links[i].pairs[lane].second);
            });
            const auto& [amount, along] = closenesses_[i];
            links[i].pushApart(shifts, along * (pressure + spring_ * (amount - restCloseness)));
        }
        for (std::size_t i = bands.contacts[band]; i < bands.contacts[band + 1]; ++i) {
            const auto& contact = contacts[i];
            shifts[contact.particle] += contact.direction * (pressureOf(contact.particle) *
                                                             wallStrength * wallClosenesses_[i]);
        }
    });
}

} // namespace quibra
