// Takes the lumps of single drops out of the picture of a liquid's surface. Each column of the
// picture is slid up or down, near its upper edge only, to the mean height of the edge around it.
// Unlike a blur this leaves drops and streams alone, and moves nothing sideways through the glass.
#pragma once

#include "platform/core/workerPool.hpp"
#include "platform/physics/depthGrid.hpp"

#include <span>

namespace quibra {

class SurfaceLeveller {
public:
    explicit SurfaceLeveller(float edgeDepth) : edgeDepth_(edgeDepth) {}

    // The radius is that of a drop's picture, in cells of the grid. The workers share it out, and
    // the result is the same with any number of them.
    void level(DepthGrid& grid, float dropRadius, WorkerPool& workers);

private:
    // Where a column passes downward into the liquid.
    struct Edge {
        int column;
        float row;
    };

    void findEdges(const DepthGrid& grid, WorkerPool& workers);
    std::span<const Edge> edgesBelow(int row, int firstColumn, int lastColumn) const;
    float slideFor(Edge edge) const;
    static void slide(DepthGrid& grid, Edge edge, float way, float reach, float rigidReach,
                      std::vector<DepthGrid::Node>& slid);

    float edgeDepth_;
    float dropRadius_ = 1;
    std::vector<Edge> edges_;            // row by row
    std::vector<std::size_t> rowStarts_; // in the edges
    std::vector<std::vector<Edge>> edgesOfStretches_;
    std::vector<float> ways_;                              // by edge
    std::vector<std::vector<std::size_t>> edgesOfColumns_; // by stretch of columns
    std::vector<std::vector<DepthGrid::Node>> slid_;       // by stretch of columns
};

} // namespace quibra
