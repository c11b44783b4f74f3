// What everything that shows itself needs: the platform, the screen's measures, the stage's layers
// and toasts.
#pragma once

#include "modules/duvAlert.hpp"
#include "modules/layers.hpp"
#include "modules/scaleManager.hpp"
#include "platform/runtime.hpp"

namespace quibra {

struct Ui {
    Runtime& runtime;
    const ScaleManager& screen;
    const Layers& layers;
    DuvAlert& duvAlert;
};

} // namespace quibra
