/*
 * Fills a sectioned list with tiers of names from a JSON asset and sets it scrolling to its end
 * once the scene is shown. The constructor builds the list over a curtain that swallows input, and
 * keeps a pointer to it because didShow() needs it later.
 */
#include "scenes/info/donorList.hpp"

#include "modules/effects.hpp"
#include "modules/palette.hpp"
#include "platform/core/assets.hpp"
#include "platform/core/json.hpp"
#include "scenes/furniture.hpp"

#include <nlohmann/json.hpp>

namespace quibra {
namespace {

constexpr double headerHeight = 54;
constexpr double rowHeight = 42;
constexpr auto timePerRow = 1000ms;

TextStyle nameStyle(double wrapWidth) {
    return {.font = Font::IndieFlower, .size = 20, .color = colors::white, .wrapWidth = wrapWidth};
}

void addTier(SectionedList& list, const Json& tier) {
    // The asset gives the channels on a scale of 255, so 51 becomes 0.2. A tier without this key
    // makes at() throw.
    const auto [red, green, blue] = tier.at("colour").get<std::array<double, 3>>();
    const Color color{red / 255, green / 255, blue / 255};
    list.addHeader(headerHeight, [&](Group& row, Size size) {
        const Point foot{size.width / 2, 0.7 * size.height};
        row.add<Rect>(size, color).place(anchors::bottom, foot);
        addText(row, tier.at("header"), {Font::IndieFlower, 22}, foot, anchors::bottom);
    });
    for (const Json& name : tier.at("rows")) {
        list.addRow(rowHeight, [&](Group& row, Size size) {
            addText(row, name, nameStyle(size.width), {size.width / 2, size.height / 2},
                    anchors::bottom);
        });
    }
}

SectionedList& addList(Group& parent, const Ui& ui) {
    const Point corner = ui.screen.at(0.25, 0.35);
    const Size size{0.5 * ui.screen.sW, 0.8 * ui.screen.sH};
    // The list reaches below the screen; on a tall one its last line needs more room to rise.
    const double overhang = corner.y + size.height - ui.screen.sH;
    // The list ends 0.15 of the screen's height below the edge. At 1000 high that is 150, which
    // makes the padding 108; up to 840 the minimum of 84 holds.
    const double bottomPadding = std::max(2 * rowHeight, overhang - rowHeight);

    auto& list = parent.add<SectionedList>(ui.runtime, size, rowHeight, bottomPadding);
    list.setName("supporters");
    list.setPosition(corner);
    for (const Json& tier : Json::parse(readAsset("supporters.json").value()))
        addTier(list, tier);
    return list;
}

} // namespace

DonorList::DonorList(Group& view, const Ui& ui, std::function<void()> goBack) : Scene(view) {
    addBackdrop(view, palette::curtain).swallowInput(*this);
    addText(view,
            "A big thank you to all our generous patrons.\nWe couldn't have done it without you!",
            nameStyle(0.7 * ui.screen.sW), ui.screen.at(0.5, 0.15), anchors::top);
    effects::onTap(addBackButton(view, ui.screen), *this, std::move(goBack));
    list_ = &addList(view, ui);
}

void DonorList::didShow() {
    // The time grows with the list, so its pace stays about the same: 30 rows take 30 seconds.
    list_->scrollToRow(list_->rowCount() - 1, list_->rowCount() * timePerRow);
}

} // namespace quibra
