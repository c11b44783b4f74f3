// The services that most screens and overlays are handed.
#pragma once

#include "modules/appData.hpp"
#include "modules/settings.hpp"
#include "modules/ui.hpp"
#include "platform/scene/sceneManager.hpp"

namespace quibra {

struct ScreenServices {
    const Ui& ui;
    SceneManager& scenes;
    AppData& appData;
    const WebAddresses& web;
};

} // namespace quibra
