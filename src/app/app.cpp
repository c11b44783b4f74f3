#include "app/app.hpp"

#include "scenes/furniture.hpp"

namespace quibra {

App::App(Runtime& runtime, Settings buildSettings)
    : settings(std::move(buildSettings)),
      appData(runtime.host.files(), runtime.host.supportFolder()),
      scaleManager(runtime.stage.size(), runtime.host.systemInfo().safeArea),
      layers(runtime.stage.root()),
      duvAlert(runtime, scaleManager, layers.toasts), ui{runtime, scaleManager, layers, duvAlert},
      frameRateMeter(runtime), scenes(runtime, layers.scenes) {
    startPlatform();
    defineScenes();
    swallowBackKey();
}

App::~App() = default;

void App::startPlatform() {
    Runtime& runtime = ui.runtime;
    runtime.physics.setGravity({0, 19.6});
    runtime.physics.start();
    runtime.host.hideStatusBar();
    runtime.input.setTapDelay(doubleTapTime);
    addBackdrop(layers.background, colors::paper);
}

void App::defineScenes() {}

void App::swallowBackKey() {
    ui.runtime.input.onKey(
        *this, [](const KeyEvent& key) { return key.name == "back" || key.name == "b"; });
}

} // namespace quibra
