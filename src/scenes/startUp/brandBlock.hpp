// The app's icon with its reflection below and its name above, which the three start-up screens
// hand on to each other. Its origin is the icon's centre.
#pragma once

#include "modules/scaleManager.hpp"
#include "platform/display/group.hpp"
#include "platform/display/image.hpp"

namespace quibra {

class BrandBlock : public Group {
public:
    // In units of duvAR3200ScaleFactor.
    static constexpr double iconScale = 3.5;
    // Where a screen leaves the icon for the next one, as shares of the screen's height.
    static constexpr double welcomeLevel = 0.6;
    static constexpr double launchLevel = 0.4;

    BrandBlock(Stage& stage, const ScaleManager& screen, double level);

    Image& reflection;
    Image& icon;
};

} // namespace quibra
