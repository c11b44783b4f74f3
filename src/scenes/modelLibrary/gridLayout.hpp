// Where the library's cells lie. They fill rows from left to right, and are counted from 0.
#pragma once

#include "modules/scaleManager.hpp"

#include <cstddef>

namespace quibra {

class GridLayout {
public:
    explicit GridLayout(const ScaleManager& screen);

    // The scrolling area, on the screen.
    Box area() const { return area_; }

    // These are measured in the area's content.
    Point cellCentre(std::size_t cell) const;
    double contentHeight(std::size_t cellCount) const;
    // The first cell of the row at this height, and the first cell after that row.
    std::size_t firstCellAt(double y) const;
    std::size_t firstCellBelow(double y) const { return firstCellAt(y) + columns_; }

private:
    double rowHeight() const;

    double margin_;
    double gap_;
    std::size_t columns_;
    Box area_;
};

} // namespace quibra
