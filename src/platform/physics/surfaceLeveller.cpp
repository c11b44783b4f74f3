#include "platform/physics/surfaceLeveller.hpp"

#include "platform/physics/ramp.hpp"

#include <algorithm>
#include <cmath>

namespace quibra {
namespace {

constexpr int depth = DepthGrid::depth;

// Lengths are in drop radii. Edges this far across, and up or down, belong to the same surface.
constexpr float reachAcross = 4.5F;
constexpr float reachDown = 1.5F;
// A column slides as a whole this near to its edge, and not at all from this far on.
constexpr float rigidReach = 0.3F;
constexpr float slidingReach = 1.1F;
constexpr float longestSlide = 0.7F;

// The share of the reach across that an edge spans: less than the first of these is a drop or a
// stream, and the second is what a surface has even where it ends at the glass.
constexpr float dropSpan = 0.22F;
constexpr float surfaceSpan = 0.42F;

// Falls from 1 in the middle to 0 at the reach.
float bell(float way, float reach) {
    return std::max(0.F, 1 - way * way / (reach * reach));
}

} // namespace

namespace {

// The work is cut into stretches of these, whatever the number of threads.
constexpr std::size_t rowsPerStretch = 8;
constexpr std::size_t edgesPerStretch = 256;
constexpr int columnsPerStretch = 16;

} // namespace

// A slide moves nodes of its own column only, so the columns are shared out, and each stretch
// of them slides its edges in their order.
void SurfaceLeveller::level(DepthGrid& grid, float dropRadius, WorkerPool& workers) {
    dropRadius_ = dropRadius;
    findEdges(grid, workers);
    ways_.resize(edges_.size());
    workers.forEachStretch(edges_.size(), edgesPerStretch, [&](std::size_t begin, std::size_t end) {
        for (std::size_t edge = begin; edge < end; ++edge)
            ways_[edge] = slideFor(edges_[edge]);
    });
    const std::size_t stretches = std::size_t(grid.columns / columnsPerStretch) + 1;
    edgesOfColumns_.resize(stretches);
    slid_.resize(stretches);
    for (auto& edges : edgesOfColumns_)
        edges.clear();
    for (std::size_t edge = 0; edge < edges_.size(); ++edge)
        edgesOfColumns_[std::size_t(edges_[edge].column / columnsPerStretch)].push_back(edge);
    const float reach = slidingReach * dropRadius_;
    const float rigid = rigidReach * dropRadius_;
    workers.forEach(stretches, [&](std::size_t stretch) {
        for (const std::size_t edge : edgesOfColumns_[stretch])
            slide(grid, edges_[edge], ways_[edge], reach, rigid, slid_[stretch]);
    });
}

void SurfaceLeveller::findEdges(const DepthGrid& grid, WorkerPool& workers) {
    const std::size_t rows = std::size_t(std::max(grid.rows - 1, 0));
    edgesOfStretches_.resize((rows + rowsPerStretch - 1) / rowsPerStretch);
    rowStarts_.resize(rows + 1);
    // Each row's start is counted first within its stretch.
    workers.forEachStretch(rows, rowsPerStretch, [&](std::size_t begin, std::size_t end) {
        auto& edges = edgesOfStretches_[begin / rowsPerStretch];
        edges.clear();
        for (auto row = int(begin); row < int(end); ++row) {
            rowStarts_[std::size_t(row)] = edges.size();
            const DepthGrid::Node* upper = &grid.at(0, row);
            const DepthGrid::Node* lower = &grid.at(0, row + 1);
            for (int column = 0; column < grid.columns; ++column) {
                const float above = upper[column][depth];
                const float below = lower[column][depth];
                if (above < edgeDepth_ && below >= edgeDepth_)
                    edges.push_back({column, float(row) + ramp(edgeDepth_, above, below)});
            }
        }
    });
    edges_.clear();
    for (std::size_t row = 0; row < rows; ++row) {
        if (row % rowsPerStretch == 0) {
            const auto& edges = edgesOfStretches_[row / rowsPerStretch];
            for (std::size_t first = row; first < std::min(rows, row + rowsPerStretch); ++first)
                rowStarts_[first] += edges_.size();
            edges_.insert(edges_.end(), edges.begin(), edges.end());
        }
    }
    rowStarts_[rows] = edges_.size();
}

// Those between the row and the next one.
std::span<const SurfaceLeveller::Edge> SurfaceLeveller::edgesBelow(int row, int firstColumn,
                                                                   int lastColumn) const {
    if (row < 0 || row + 1 >= std::ssize(rowStarts_))
        return {};
    const std::span all(edges_.begin() + rowStarts_[row], edges_.begin() + rowStarts_[row + 1]);
    return {std::ranges::lower_bound(all, firstColumn, {}, &Edge::column),
            std::ranges::upper_bound(all, lastColumn, {}, &Edge::column)};
}

float SurfaceLeveller::slideFor(Edge edge) const {
    const float across = reachAcross * dropRadius_;
    const float down = reachDown * dropRadius_;
    float span = 0;
    float weights = 0;
    float weightedWays = 0;
    for (int row = int(edge.row - down); row <= int(edge.row + down); ++row) {
        for (const Edge other :
             edgesBelow(row, edge.column - int(across), edge.column + int(across))) {
            const float way = other.row - edge.row;
            const float kinship = bell(way, down);
            const float nearness = bell(float(other.column - edge.column), across);
            const float weight = kinship * nearness * nearness;
            span += kinship;
            weights += weight;
            weightedWays += weight * way;
        }
    }
    // A drop that hangs over a surface is not to be drawn down into it.
    for (int row = int(edge.row) + 1; row <= int(edge.row + 2 * down); ++row) {
        for (const Edge lower : edgesBelow(row, edge.column, edge.column))
            span *= ramp(lower.row - edge.row, down, 2 * down);
    }
    const float limit = longestSlide * dropRadius_;
    return std::clamp(weightedWays / weights, -limit, limit) *
           ramp(span / (2 * across), dropSpan, surfaceSpan);
}

void SurfaceLeveller::slide(DepthGrid& grid, Edge edge, float way, float reach, float rigidReach,
                            std::vector<DepthGrid::Node>& slid) {
    if (way == 0)
        return;
    const float goal = edge.row + way;
    const int first = std::max(0, int(goal - reach) + 1);
    const int last = std::min(grid.rows - 1, int(goal + reach));
    slid.clear();
    for (int row = first; row <= last; ++row) {
        const float share = ramp(std::abs(float(row) - goal), reach, rigidReach);
        const float source = std::clamp(float(row) - way * share, 0.F, float(grid.rows - 1));
        const int above = std::min(int(source), grid.rows - 2);
        slid.push_back(blend(grid.at(edge.column, above), grid.at(edge.column, above + 1),
                             source - float(above)));
    }
    for (int row = first; row <= last; ++row)
        grid.at(edge.column, row) = slid[row - first];
}

} // namespace quibra
