#include "modules/scaleManager.hpp"

#include "platform/core/numbers.hpp"

namespace quibra {
namespace {

// 1 on a 4:3 screen, which the app is designed for; less on a wider one.
double aspectCorrection(Size screen) {
    return roundHalfUp(100 * (screen.height / screen.width) / 0.75) / 100;
}

} // namespace

ScaleManager::ScaleManager(Size screen, Insets safeArea)
    : sW(screen.width), sH(screen.height),
      duvAR3200ScaleFactor(aspectCorrection(screen) * sW / 3200),
      duvARCorrection(aspectCorrection(screen) - 0.2),
      duvARReverse3200ScaleF(sW / (3200 * aspectCorrection(screen))), moveThreshold(0.007 * sW),
      safeAreaHelper(safeArea) {}

} // namespace quibra
