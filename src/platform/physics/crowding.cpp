#include "platform/physics/crowding.hpp"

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

void Crowding::measure(std::span<const Shift> shifts, std::span<const Links> links,
                       Contacts contacts) {
    excesses_.assign(shifts.size(), -restDensity);
    closenesses_.resize(links.size());
    // Few enough to stay in the nearest cache from one loop to the next.
    constexpr std::size_t batch = 128;
    for (std::size_t first = 0; first < links.size(); first += batch) {
        const std::size_t count = std::min(batch, links.size() - first);
        measureLinks(shifts, links.subspan(first, count),
                     std::span(closenesses_).subspan(first, count));
    }
    const auto perReach = static_cast<float>(1 / wallReach());
    wallClosenesses_.resize(contacts.size());
    for (std::size_t i = 0; i < contacts.size(); ++i) {
        const auto& contact = contacts[i];
        const float closeness =
            std::clamp(1 - contact.distanceAfter(shifts[contact.particle]) * perReach, 0.F, 1.F);
        wallClosenesses_[i] = closeness;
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

void Crowding::relieve(std::span<Shift> shifts, std::span<const Links> links, Contacts contacts) {
    const float pushPerExcess = stiffness * static_cast<float>(reach_);
    pressures_.resize(excesses_.size());
    std::ranges::transform(excesses_, pressures_.begin(), [=](float excess) {
        return pushPerExcess * std::min(std::max(excess, 0.0F), excessLimit);
    });
    for (std::size_t i = 0; i < links.size(); ++i) {
        const Lanes pressure = lanesOf([&](int lane) {
            return pressures_[links[i].pairs[lane].first] + pressures_[links[i].pairs[lane].second];
        });
        const auto& [amount, along] = closenesses_[i];
        links[i].pushApart(shifts, along * (pressure + spring_ * (amount - restCloseness)));
    }
    const auto wallStrength = static_cast<float>(wallDensity * reach_ / wallReach());
    for (std::size_t i = 0; i < contacts.size(); ++i) {
        const auto& contact = contacts[i];
        shifts[contact.particle] +=
            contact.direction * (pressures_[contact.particle] * wallStrength * wallClosenesses_[i]);
    }
}

} // namespace quibra
