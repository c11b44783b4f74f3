/*
 * Shows a list of models as tiles in a vertical scroll view. A new list, or a change of the scroll
 * offset, leads to keepTilesInView, which drops the tiles of rows that have left the view and
 * makes those that are missing. Cell 0 is the new-model tile and cell n stands for models_[n - 1].
 * Tiles report to the grid, which passes their signals on with the model's name.
 */
#include "scenes/modelLibrary/fileGrid.hpp"

#include "scenes/modelLibrary/looks.hpp"

namespace quibra {

FileGrid::FileGrid(Group& parent, const Ui& ui)
    : ui_(ui), layout_(ui.screen),
      scrollView_(parent.add<ScrollView>(ui.runtime, layout_.area().size(), Axis::Vertical)) {
    scrollView_.setName("file grid");
    scrollView_.setPosition(layout_.area().at(anchors::topLeft));
    scrollView_.offsetChanged.connect(*this, [this] { keepTilesInView(); });
    scrollView_.scrolled.connect(*this, [this] { ui_.runtime.input.dropKeyboardFocus(); });
}

void FileGrid::populate(std::vector<ListedModel> models) {
    // keepTilesInView leaves existing cells alone, so tiles of the old list would stay under the
    // old names if they weren't cleared first.
    tiles_.clear();
    models_ = std::move(models);
    scrollView_.setContentLength(layout_.contentHeight(models_.size() + 1));
    keepTilesInView();
}

void FileGrid::showSelection(std::vector<std::string> selection) {
    selection_ = std::move(selection);
    for (const auto& [cell, tile] : tiles_)
        tile->showSelection(selection_);
}

void FileGrid::scrollToTop() {
    scrollView_.scrollTo(0);
}

HostValues FileGrid::hostValues() const {
    // The scroll offset is left out, so these are the places at the top of the grid.
    const Point first = scrollView_.position() + layout_.cellCentre(0);
    HostValues values{first.x, first.y, first.x + tileSize.width, first.y};
    if (!models_.empty())
        values.file1Title = models_.front().name;
    return values;
}

void FileGrid::keepTilesInView() {
    const double top = scrollView_.offset();
    const std::size_t first = layout_.firstCellAt(top);
    // The 1 added is the new-model tile. With 7 models in 3 columns there are 8 cells, so an end
    // of 9 is cut to 8 and models_ isn't read past its last entry.
    const std::size_t end =
        std::min(layout_.firstCellBelow(top + layout_.area().height()), models_.size() + 1);
    std::erase_if(tiles_,
                  [&](const auto& tile) { return tile.first < first || tile.first >= end; });
    for (std::size_t cell = first; cell < end; ++cell) {
        if (!tiles_.contains(cell))
            tiles_[cell] = addTile(cell);
    }
}

Tile& FileGrid::addTile(std::size_t cell) {
    const auto model = cell == 0 ? std::nullopt : std::optional(models_[cell - 1].name);
    auto& tile = scrollView_.content().add<Tile>(ui_, scrollView_, model);
    tile.setPosition(layout_.cellCentre(cell));
    // A tile made during scrolling has missed the earlier calls of showSelection.
    tile.showSelection(selection_);
    if (model) {
        tile.released.connect(tile, [this, name = *model] { modelReleased.emit(name); });
        tile.held.connect(tile, [this, name = *model] { modelHeld.emit(name); });
    } else {
        tile.released.connect(tile, [this] { newModelReleased.emit(); });
    }
    return tile;
}

} // namespace quibra
