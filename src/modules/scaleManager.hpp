// The screen's measures and the size units that follow from them, fixed at start.
#pragma once

#include "platform/core/duration.hpp"
#include "platform/core/geometry.hpp"
#include "platform/host/host.hpp"

namespace quibra {

// How long a single tap waits to see whether a second one follows.
constexpr auto doubleTapTime = 200ms;

struct ScaleManager {
    ScaleManager(Size screen, Insets safeArea);

    Size screenSize() const { return {sW, sH}; }
    Point screenCentre() const { return {sW / 2, sH / 2}; }
    // The point at these shares of the screen's width and height.
    Point at(double across, double down) const { return {across * sW, down * sH}; }

    double sW;
    double sH;
    // The common unit of fonts and icons: 0.32 on a screen of 1024 by 768.
    double duvAR3200ScaleFactor;
    // Sizes margins and gaps: 0.8 on a 4:3 screen, less on a wider one.
    double duvARCorrection;
    double duvARReverse3200ScaleF;
    // A finger that has moved further than this is dragging.
    double moveThreshold;
    Insets safeAreaHelper;
};

} // namespace quibra
