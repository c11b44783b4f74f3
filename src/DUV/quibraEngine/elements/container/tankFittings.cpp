/*
 * Sizes and places a tank's lid and sign in proportion to the tank, within fixed limits; building
 * and refitting share layOut() and differ only in the thinnest lid.
 */
#include "DUV/quibraEngine/elements/container/tankFittings.hpp"

#include "platform/display/group.hpp"

namespace quibra {
namespace {

constexpr auto positiveIcon = "images/positiveSymbol.png";
constexpr auto negativeIcon = "images/negativeSymbol.png";

} // namespace

TankFittings::TankFittings(Group& visual, Size tank, int yDir)
    : lid_(visual.add<Image>("images/modelElements/lid2.png")),
      sign_(visual.add<Image>(positiveIcon)) {
    lid_.toBack();
    sign_.setAnchor(anchors::top);
    layOut(tank, yDir, 5);
}

void TankFittings::refit(Size tank, int yDir) {
    layOut(tank, yDir, 15);
}

void TankFittings::showSignOf(std::optional<double> stock) {
    sign_.setVisible(stock.has_value());
    // A stock of 0 counts as positive.
    if (stock)
        sign_.setPath(*stock < 0 ? negativeIcon : positiveIcon);
}

// At a height of 100 the lid is 10 thick when built but 15 after a refit, and the sign's side is
// raised from 15 to 30. yDir moves the lid to the other end; the sign stays.
void TankFittings::layOut(Size tank, int yDir, double thinnestLid) {
    lid_.setSize({0.99 * tank.width, std::clamp(0.1 * tank.height, thinnestLid, 25.0)});
    lid_.setY(-yDir * tank.height / 2);
    const double side = std::clamp(0.15 * tank.height, 30.0, 50.0);
    sign_.setSize({side, side});
    sign_.setY(0.25 * tank.height);
}

} // namespace quibra
