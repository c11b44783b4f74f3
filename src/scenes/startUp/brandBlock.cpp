#include "scenes/startUp/brandBlock.hpp"

#include "scenes/furniture.hpp"

namespace quibra {
namespace {

constexpr auto iconPicture = "images/quibraIcon.png";

} // namespace

BrandBlock::BrandBlock(Stage& stage, const ScaleManager& screen, double level)
    : Group(stage), reflection(add<Image>(iconPicture)), icon(add<Image>(iconPicture)) {
    const double scale = iconScale * screen.duvAR3200ScaleFactor;
    const double iconHeight = scale * icon.size().height;
    setPosition(screen.at(0.5, level));

    icon.setName("appIcon");
    icon.setScale(scale);

    reflection.setScale({scale, -scale});
    reflection.setY(1.01 * iconHeight);
    reflection.setAlpha(0.4);
    reflection.setWipe({.direction = {0, -1}, .smoothness = 1, .progress = 0.1});

    addText(*this, "Quibra!", {Font::IndieFlower, 300 * screen.duvAR3200ScaleFactor},
            {0, -0.62 * iconHeight});
}

} // namespace quibra
