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
constexpr double wallDensity = 0.33;

// A weak spring between neighbours spaces drops evenly and holds streams and surfaces together.
constexpr double springAcceleration = 7000; // points per second squared
constexpr float restCloseness = 0.4F;

// Far too small to see, but it gives coincident particles a direction in which to part.
float nudge(int pair) {
    return (static_cast<float>(pair & 15) - 7.5F) * 1e-6F;
}

} // namespace

Crowding::Crowding(double radius, double substepSeconds)
    : reach_(reachInRadii * radius),
      spring_(static_cast<float>(springAcceleration * substepSeconds * substepSeconds)) {}

void Crowding::measure(std::span<const Point> positions, Pairs pairs, Contacts contacts) {
    measureLinks(positions, pairs);
    excesses_.assign(positions.size(), -restDensity);
    for (std::size_t i = 0; i < pairs.size(); ++i) {
        const float density = closenesses_[i] * closenesses_[i];
        excesses_[pairs[i].first] += density;
        excesses_[pairs[i].second] += density;
    }
    for (const auto& contact : contacts) {
        const double closeness = closenessTo(contact);
        excesses_[contact.particle] += static_cast<float>(wallDensity * closeness * closeness);
    }
}

// Two loops, since the second can then take several pairs at a time.
void Crowding::measureLinks(std::span<const Point> positions, Pairs pairs) {
    const int count = static_cast<int>(pairs.size());
    closenesses_.resize(count);
    links_.resize(count);
    for (int i = 0; i < count; ++i) {
        const Point offset = positions[pairs[i].second] - positions[pairs[i].first];
        links_[i] = {static_cast<float>(offset.x), static_cast<float>(offset.y)};
    }
    const auto perReach = static_cast<float>(1 / reach_);
    for (int i = 0; i < count; ++i) {
        const float x = links_[i].x + nudge(i);
        const float y = links_[i].y + nudge(5 * i + 3);
        const float distance = std::sqrt(x * x + y * y + 1e-20F);
        const float closeness = std::max(0.0F, 1 - distance * perReach);
        const float scale = closeness / distance;
        closenesses_[i] = closeness;
        links_[i] = {x * scale, y * scale};
    }
}

double Crowding::closenessTo(const WallContacts::Contact& contact) const {
    return std::max(0.0, 1 - contact.distance / wallReach());
}

void Crowding::relieve(std::span<Point> positions, Pairs pairs, Contacts contacts) {
    const float pushPerExcess = stiffness * static_cast<float>(reach_);
    pressures_.resize(excesses_.size());
    std::ranges::transform(excesses_, pressures_.begin(), [=](float excess) {
        return pushPerExcess * std::min(std::max(excess, 0.0F), excessLimit);
    });
    for (std::size_t i = 0; i < pairs.size(); ++i) {
        const auto [first, second] = pairs[i];
        const float strength =
            pressures_[first] + pressures_[second] + spring_ * (closenesses_[i] - restCloseness);
        const Point push = Point{links_[i].x, links_[i].y} * strength;
        positions[first] += -push;
        positions[second] += push;
    }
    const double wallStrength = wallDensity * reach_ / wallReach();
    for (const auto& contact : contacts) {
        const double push = pressures_[contact.particle] * wallStrength * closenessTo(contact);
        positions[contact.particle] += contact.direction * push;
    }
}

} // namespace quibra
