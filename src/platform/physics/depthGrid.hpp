// The coarse grid on which the drops' pictures are added up.
#pragma once

#include "platform/physics/lanes.hpp"

#include <vector>

namespace quibra {

struct DepthGrid {
    // Red, green and blue, each weighted by depth, and the depth.
    using Node = Lanes;
    static constexpr int depth = 3; // its lane

    Node& at(int column, int row) { return nodes[std::size_t(row) * columns + column]; }
    const Node& at(int column, int row) const { return nodes[std::size_t(row) * columns + column]; }

    int columns = 0;
    int rows = 0;
    std::vector<Node> nodes;
};

} // namespace quibra
