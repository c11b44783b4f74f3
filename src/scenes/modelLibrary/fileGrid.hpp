// The library's scrolling grid: the new-model tile, then one tile for each model. Only the rows in
// view have tiles, so a large library costs no more to show than a small one.
#pragma once

#include "modules/modelListing.hpp"
#include "platform/core/signal.hpp"
#include "scenes/modelLibrary/gridLayout.hpp"
#include "scenes/modelLibrary/hostValues.hpp"
#include "scenes/modelLibrary/tile.hpp"

#include <map>

namespace quibra {

class FileGrid : public Owner {
public:
    FileGrid(Group& parent, const Ui& ui);

    void populate(std::vector<ListedModel> models);
    void showSelection(std::vector<std::string> selection);
    void scrollToTop();
    HostValues hostValues() const;

    Signal<> newModelReleased;
    Signal<const std::string&> modelReleased;
    Signal<const std::string&> modelHeld;

private:
    void keepTilesInView();
    Tile& addTile(std::size_t cell);

    const Ui& ui_;
    GridLayout layout_;
    ScrollView& scrollView_;
    std::vector<ListedModel> models_;
    std::vector<std::string> selection_;
    std::map<std::size_t, Displayed<Tile>> tiles_; // by cell
};

} // namespace quibra
