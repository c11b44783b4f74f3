#include "platform/physics/bulkPressure.hpp"

#include "platform/physics/ramp.hpp"

#include <algorithm>
#include <cmath>

namespace quibra {
namespace {

// A patch is this wide and high, and holds about 30 particles at rest.
constexpr double patchInRadii = 8;
// The room of one particle in liquid at rest.
constexpr double restAreaInRadii = 2;
// Below this share of the density at rest, the crowding of neighbours alone shapes the liquid.
constexpr float looseness = 1.15F;
// The share of a patch by which an excess of the whole density at rest pushes in one substep.
constexpr float stiffness = 0.3F;
// Liquid crammed under a lid has nowhere to go, and a harder push would only make it boil.
constexpr float excessLimit = 1;
// Liquid this many patches deep feels the slope of the surface above it, and this many patches
// deeper feels it in full: nearer the surface its neighbours carry that slope.
constexpr float shallow = 1;
constexpr float deep = 2;
// A node with less than this share of the density at rest is dry.
constexpr float wetness = 0.3F;
// A pipe in flood carries liquid packed tighter than at rest, and a stream falls in fast: liquid
// that flies faster than the first of these, in points per second, yields less to the push, and
// none at the second.
constexpr float calmSpeed = 200;
constexpr float rushingSpeed = 400;
// A liquid strewn this far and wide is measured in larger patches.
constexpr std::size_t mostNodes = std::size_t{1} << 22;
// The particles move less than a patch in a step, so a margin of two keeps them on the nodes.
constexpr double margin = 2;

} // namespace

BulkPressure::BulkPressure(double radius) : radius_(radius) {}

void BulkPressure::place(std::span<const Particle> particles, const Box& bounds) {
    double patch = patchInRadii * radius_;
    const auto nodesAlong = [&](double length) {
        return static_cast<std::size_t>(std::ceil(length / patch + 2 * margin)) + 2;
    };
    while (nodesAlong(bounds.width()) * nodesAlong(bounds.height()) > mostNodes)
        patch *= 2;
    patchSize_ = static_cast<float>(patch);
    nodeShare_ = static_cast<float>(restAreaInRadii * radius_ * radius_ / (patch * patch));
    columns_ = nodesAlong(bounds.width());
    rows_ = nodesAlong(bounds.height());
    const Point corner{bounds.left - margin * patch, bounds.top - margin * patch};
    places_.resize(particles.size());
    yields_.resize(particles.size());
    for (std::size_t i = 0; i < particles.size(); ++i) {
        const Point place = (particles[i].position - corner) * (1 / patch);
        places_[i] = toShift(place);
        const auto speed = static_cast<float>(length(particles[i].velocity));
        yields_[i] = ramp(speed, rushingSpeed, calmSpeed);
    }
}

inline BulkPressure::Spot BulkPressure::spotOf(std::size_t particle, Shift shift) const {
    const Shift place = places_[particle] + shift * (1 / patchSize_);
    const float x = std::clamp(place.x, 0.F, static_cast<float>(columns_ - 2));
    const float y = std::clamp(place.y, 0.F, static_cast<float>(rows_ - 2));
    const float column = std::floor(x);
    const float row = std::floor(y);
    return {static_cast<std::size_t>(row) * columns_ + static_cast<std::size_t>(column), x - column,
            y - row};
}

void BulkPressure::relieve(std::span<const Shift> shifts, std::span<Shift> ends, float fall) {
    densities_.assign(columns_ * rows_, 0);
    spots_.resize(shifts.size());
    for (std::size_t i = 0; i < shifts.size(); ++i) {
        const Spot spot = spotOf(i, shifts[i]);
        spots_[i] = spot;
        const auto [node, across, down] = spot;
        densities_[node] += (1 - across) * (1 - down);
        densities_[node + 1] += across * (1 - down);
        densities_[node + columns_] += (1 - across) * down;
        densities_[node + columns_ + 1] += across * down;
    }
    measureNodes();
    pushes_.resize(shifts.size());
    const float push = stiffness * patchSize_;
    for (std::size_t i = 0; i < shifts.size(); ++i) {
        const auto [node, across, down] = spots_[i];
        const Node& upperLeft = nodes_[node];
        const Node& upperRight = nodes_[node + 1];
        const Node& lowerLeft = nodes_[node + columns_];
        const Node& lowerRight = nodes_[node + columns_ + 1];
        // The excess pushes down its slope.
        const Shift squeeze{(1 - down) * (upperRight.excess - upperLeft.excess) +
                                down * (lowerRight.excess - lowerLeft.excess),
                            (1 - across) * (lowerLeft.excess - upperLeft.excess) +
                                across * (lowerRight.excess - upperRight.excess)};
        // No slope of the surface reaches across a dry node.
        const auto rise = [](const Node& from, const Node& to) {
            return from.depth > 0 && to.depth > 0 ? to.depth - from.depth : 0.F;
        };
        const float slope =
            (1 - down) * rise(upperLeft, upperRight) + down * rise(lowerLeft, lowerRight);
        const float depth =
            (1 - down) * ((1 - across) * upperLeft.depth + across * upperRight.depth) +
            down * ((1 - across) * lowerLeft.depth + across * lowerRight.depth);
        const Shift level{-slope * fall * ramp(depth, shallow, deep), 0};
        pushes_[i] = (squeeze * -push + level) * yields_[i];
        ends[i] += pushes_[i];
    }
}

// The depth is in patches below the surface of the liquid in which the node lies, as the column's
// topmost wet nodes show it: the densities deeper down vary too much from node to node to be
// summed. A dry node has none.
void BulkPressure::measureNodes() {
    nodes_.resize(densities_.size());
    for (std::size_t column = 0; column < columns_; ++column) {
        float surface = 0; // in rows
        float above = 0;   // the density of the node above
        bool isWet = false;
        for (std::size_t node = column, row = 0; node < densities_.size();
             node += columns_, ++row) {
            const float density = densities_[node] * nodeShare_;
            if (density >= wetness && !isWet)
                surface = float(row) + 1 - std::min(density, 1.F) - above;
            isWet = density >= wetness;
            nodes_[node] = {std::clamp(density - looseness, 0.F, excessLimit),
                            isWet ? std::max(float(row) - surface, 0.F) : 0};
            above = density;
        }
    }
}

} // namespace quibra
