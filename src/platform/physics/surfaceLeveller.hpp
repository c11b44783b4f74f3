// Takes the lumps of single drops out of the picture of a liquid's surface. Each column of the
// picture is slid up or down, near its upper edge only, to the mean height of the edge around it.
// Unlike a blur this leaves drops and streams alone, and moves nothing sideways through the glass.
#pragma once

#include "platform/physics/depthGrid.hpp"

#include <span>

namespace quibra {

class SurfaceLeveller {
public:
    explicit SurfaceLeveller(float edgeDepth) : edgeDepth_(edgeDepth) {}

    // The radius is that of a drop's picture, in cells of the grid.
    void level(DepthGrid& grid, float dropRadius);

private:
    // Where a column passes downward into the liquid.
    struct Edge {
        int column;
        float row;
    };

    void findEdges(const DepthGrid& grid);
    std::span<const Edge> edgesBelow(int row, int firstColumn, int lastColumn) const;
    float slideFor(Edge edge) const;
    void slide(DepthGrid& grid, Edge edge, float way);

    float edgeDepth_;
    float dropRadius_ = 1;
    std::vector<Edge> edges_;            // row by row
    std::vector<std::size_t> rowStarts_; // in the edges
    std::vector<DepthGrid::Node> slid_;
};

} // namespace quibra
