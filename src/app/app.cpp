#include "app/app.hpp"

#include "modules/sampleModels.hpp"
#include "scenes/furniture.hpp"
#include "scenes/modelLibrary/modelLibrary.hpp"
#include "scenes/sceneNames.hpp"

namespace quibra {

App::App(Runtime& runtime, Settings buildSettings)
    : settings(std::move(buildSettings)),
      appData(runtime.host.files(), runtime.host.supportFolder()),
      scaleManager(runtime.stage.size(), runtime.host.systemInfo().safeArea),
      layers(runtime.stage.root()), modelManager(runtime.host, runtime.clock),
      duvAlert(runtime, scaleManager, layers.toasts), ui{runtime, scaleManager, layers, duvAlert},
      frameRateMeter(runtime), modelImporter(runtime, modelManager, duvAlert),
      scenes(runtime, layers.scenes) {
    startPlatform();
    transferSamples(runtime.host, appData);
    defineScenes();
    scenes.gotoScene(sceneNames::modelLibrary);
    swallowBackKey();
    listenToSystem();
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

void App::defineScenes() {
    scenes.define(sceneNames::modelLibrary, [this](Group& view) {
        const ModelLibrary::Exits exits{
            .openModel = [this](const Json& document) { openModel(document); },
            .showMoreInfo = [] {},
            .showTour = [](const HostValues&) {},
        };
        return std::make_unique<ModelLibrary>(view, ui, scenes, modelManager, appData, exits);
    });
}

void App::swallowBackKey() {
    ui.runtime.input.onKey(
        *this, [](const KeyEvent& key) { return key.name == "back" || key.name == "b"; });
}

void App::listenToSystem() {
    if (const auto url = ui.runtime.host.launchUrl())
        modelImporter.handleFileURL(*url);
    ui.runtime.systemEvent.connect(*this, [this](const SystemEvent& event) {
        if (const auto* open = std::get_if<ApplicationOpen>(&event))
            modelImporter.handleFileURL(open->url);
        else if (std::holds_alternative<ApplicationResume>(event))
            modelManager.loadSavedModels();
    });
}

void App::openModel(const Json&) {}

} // namespace quibra
