#include "platform/physics/bulkPressure.hpp"

#include "platform/core/freshMemory.hpp"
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
// Shares of the work for the threads; none changes a result.
constexpr std::size_t particlesPerStretch = 4096;
constexpr std::size_t rowsPerStretch = 8;
constexpr std::size_t columnsPerStretch = 16;

} // namespace

BulkPressure::BulkPressure(double radius) : radius_(radius) {}

void BulkPressure::place(std::span<const Particle> particles, const Box& bounds,
                         WorkerPool& workers) {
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
    reserveAnewOnWorkers(places_, particles.size(), workers);
    reserveAnewOnWorkers(yields_, particles.size(), workers);
    places_.resize(particles.size());
    yields_.resize(particles.size());
    workers.forEachStretch(
        particles.size(), particlesPerStretch, [&](std::size_t begin, std::size_t end) {
            for (std::size_t i = begin; i < end; ++i) {
                const Point place = (particles[i].position - corner) * (1 / patch);
                places_[i] = toShift(place);
                const auto speed = static_cast<float>(length(particles[i].velocity));
                yields_[i] = ramp(speed, rushingSpeed, calmSpeed);
            }
        });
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

void BulkPressure::measure(std::span<const Shift> shifts, const Bands& bands, WorkerPool& workers) {
    reserveAnewOnWorkers(spots_, shifts.size(), workers);
    reserveAnewOnWorkers(pushes_, shifts.size(), workers);
    spots_.resize(shifts.size());
    pushes_.resize(shifts.size());
    parts_.resize(bands.count());
    bands.forEach(workers, [&](std::size_t band) {
        measurePart(shifts, bands.particles[band], bands.particles[band + 1], parts_[band]);
    });
    densities_.resize(columns_ * rows_);
    workers.forEachStretch(rows_, rowsPerStretch, [&](std::size_t begin, std::size_t end) {
        for (std::size_t row = begin; row < end; ++row)
            addUpRow(row);
    });
    nodes_.resize(densities_.size());
    workers.forEachStretch(columns_, columnsPerStretch, [&](std::size_t begin, std::size_t end) {
        for (std::size_t column = begin; column < end; ++column)
            measureColumn(column);
    });
}

// A band's particles lie in a few rows of cells, and move less than a patch in a step, so its
// part spans a few rows of nodes.
void BulkPressure::measurePart(std::span<const Shift> shifts, std::size_t begin, std::size_t end,
                               Part& part) {
    part.densities.clear();
    if (begin == end) {
        part.firstRow = 1;
        part.lastRow = 0;
        return;
    }
    std::size_t firstNode = spotOf(begin, shifts[begin]).node;
    std::size_t lastNode = firstNode;
    for (std::size_t i = begin; i < end; ++i) {
        const Spot spot = spotOf(i, shifts[i]);
        spots_[i] = spot;
        firstNode = std::min(firstNode, spot.node);
        lastNode = std::max(lastNode, spot.node);
    }
    part.firstRow = firstNode / columns_;
    // Each particle reaches the row below its own.
    part.lastRow = lastNode / columns_ + 1;
    part.densities.assign((part.lastRow + 1 - part.firstRow) * columns_, 0);
    const std::size_t offset = part.firstRow * columns_;
    for (std::size_t i = begin; i < end; ++i) {
        const auto [node, across, down] = spots_[i];
        float* const at = part.densities.data() + (node - offset);
        at[0] += (1 - across) * (1 - down);
        at[1] += across * (1 - down);
        at[columns_] += (1 - across) * down;
        at[columns_ + 1] += across * down;
    }
}

void BulkPressure::addUpRow(std::size_t row) {
    const auto densities = std::span(densities_).subspan(row * columns_, columns_);
    std::ranges::fill(densities, 0.F);
    for (const Part& part : parts_) {
        if (row < part.firstRow || row > part.lastRow)
            continue;
        const float* const from = part.densities.data() + (row - part.firstRow) * columns_;
        for (std::size_t column = 0; column < columns_; ++column)
            densities[column] += from[column];
    }
}

void BulkPressure::relieve(std::span<Shift> ends, float fall, std::size_t begin, std::size_t end) {
    const float push = stiffness * patchSize_;
    for (std::size_t i = begin; i < end; ++i) {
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
void BulkPressure::measureColumn(std::size_t column) {
    float surface = 0; // in rows
    float above = 0;   // the density of the node above
    bool isWet = false;
    for (std::size_t node = column, row = 0; node < densities_.size(); node += columns_, ++row) {
        const float density = densities_[node] * nodeShare_;
        if (density >= wetness && !isWet)
            surface = float(row) + 1 - std::min(density, 1.F) - above;
        isWet = density >= wetness;
        nodes_[node] = {std::clamp(density - looseness, 0.F, excessLimit),
                        isWet ? std::max(float(row) - surface, 0.F) : 0};
        above = density;
    }
}

} // namespace quibra
