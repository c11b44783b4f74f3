/*
 * Works out the grid from the screen's size and insets once, in the constructor, then turns cells
 * into places and heights into cells by row arithmetic.
 */
#include "scenes/modelLibrary/gridLayout.hpp"

#include "scenes/modelLibrary/looks.hpp"

namespace quibra {

// Later members use earlier ones, so their declared order matters. A width of 1024 without insets
// holds 1024 / 230 = 4.45, thus 4 columns; there is at least one.
GridLayout::GridLayout(const ScaleManager& screen)
    : margin_(std::max(screen.safeAreaHelper.leftInset, screen.safeAreaHelper.rightInset)),
      gap_(20 * screen.duvARCorrection),
      columns_(std::size_t(std::max(1.0, (screen.sW - 2 * margin_) / tileSize.width))),
      area_(Box::around(screen.screenCentre() + Point{0, 36},
                        {double(columns_) * tileSize.width + 2 * margin_, screen.sH - 36})) {}

Point GridLayout::cellCentre(std::size_t cell) const {
    const std::size_t row = cell / columns_;
    return {margin_ + (double(cell % columns_) + 0.5) * tileSize.width,
            gap_ + (double(row) + 0.5) * rowHeight()};
}

double GridLayout::contentHeight(std::size_t cellCount) const {
    // Rounds up: 9 cells in 4 columns take (9 + 3) / 4 = 3 rows.
    const std::size_t rows = (cellCount + columns_ - 1) / columns_;
    return double(rows) * rowHeight() + 2 * gap_;
}

std::size_t GridLayout::firstCellAt(double y) const {
    // Heights above the first row count as row 0, as a negative number mustn't be converted to an
    // unsigned one.
    return std::size_t(std::max(0.0, y - gap_) / rowHeight()) * columns_;
}

double GridLayout::rowHeight() const {
    return tileSize.height + gap_;
}

} // namespace quibra
