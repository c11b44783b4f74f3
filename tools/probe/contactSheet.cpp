/*
 * Fills a stage with a square grid of the picture assets. The names are gathered first, because
 * their number decides the size of a cell; then each picture is drawn twice in its cell, over the
 * two ground colours, with its file name below. Grounds are added before images, and everything
 * goes into one group under the stage's root.
 */
#include "probe/contactSheet.hpp"

#include "driver/rig.hpp"
#include "platform/core/assets.hpp"
#include "platform/display/image.hpp"
#include "platform/display/shapes.hpp"
#include "platform/display/text.hpp"

#include <algorithm>
#include <cmath>

namespace quibra {
namespace {

// The light one is darker than paper, so that the white pictures that get tinted show on it.
constexpr Color lightGround = Color::grey(220);
constexpr Color darkGround = Color::grey(26);

// By the names that the code asks for.
std::vector<Path> allPictures() {
    std::vector<Path> pictures;
    // Taken by value, since replace_extension changes the path itself.
    for (Path asset : listAssets("")) {
        if (asset.extension() == ".svg")
            pictures.push_back(asset.replace_extension(".png"));
    }
    return pictures;
}

void addSample(Group& sheet, const Path& picture, Color ground, const Box& box) {
    sheet.add<Rect>(box.size(), ground).setPosition(box.centre());
    auto& image = sheet.add<Image>(picture.generic_string());
    const Size own = image.size();
    const Size room = box.size() * 0.9;
    // The smaller ratio fits both sides and keeps the proportions: a 200 by 100 picture in a room
    // of 90 by 90 takes 0.45, not 0.9, and becomes 90 by 45.
    image.setSize(own * std::min(room.width / own.width, room.height / own.height));
    image.setPosition(box.centre());
}

void addCell(Group& sheet, const Path& picture, const Box& cell) {
    const Point split = cell.at({0.5, 0.8});
    addSample(sheet, picture, lightGround, {cell.left, cell.top, split.x, split.y});
    addSample(sheet, picture, darkGround, {split.x, cell.top, cell.right, split.y});
    sheet.add<Text>(picture.stem().string(), TextStyle{.size = 0.12 * cell.height()})
        .setPosition(cell.at({0.5, 0.9}));
}

} // namespace

void layOutContactSheet(Rig& rig) {
    const Size page = rig.stage().size();
    auto& sheet = rig.stage().root().add<Group>();
    sheet.add<Rect>(page).setAnchor(anchors::topLeft);

    const std::vector<Path> pictures = allPictures();
    // Rounded up so that all fit: 10 pictures give 3.16, hence 4 columns and 4 rows.
    const double side = std::ceil(std::sqrt(pictures.size()));
    const Size cell = page * (1 / side);
    Point place; // column and row
    for (const Path& picture : pictures) {
        const Point centre{(place.x + 0.5) * cell.width, (place.y + 0.5) * cell.height};
        addCell(sheet, picture, Box::around(centre, cell * 0.94));
        // Both are whole numbers, so equality is exact here.
        if (++place.x == side)
            place = {0, place.y + 1};
    }
}

} // namespace quibra
