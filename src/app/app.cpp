/*
 * Builds the app's services, connects them and shows the first screen, all within the constructor.
 * After that, control comes in through callbacks: scene factories make screens when asked, screens
 * call back to open a model or run it, and system events bring in files or reload the saved
 * models. The callbacks capture this App and use its members directly, so they depend on it
 * staying alive and in place.
 */
#include "app/app.hpp"

#include "modules/sampleModels.hpp"
#include "scenes/edit/editScene.hpp"
#include "scenes/furniture.hpp"
#include "scenes/helpScenes/libraryTour.hpp"
#include "scenes/info/moreInfoOverlay.hpp"
#include "scenes/modelLibrary/modelLibrary.hpp"
#include "scenes/play/playScene.hpp"
#include "scenes/sceneNames.hpp"
#include "scenes/startUp/launchScreen.hpp"
#include "scenes/startUp/termsScreen.hpp"
#include "scenes/startUp/welcomeScreen.hpp"

#include <nlohmann/json.hpp>

namespace quibra {

App::App(Runtime& runtime, Settings buildSettings)
    : settings(std::move(buildSettings)),
      appData(runtime.host.files(), runtime.host.supportFolder()),
      scaleManager(runtime.stage.size(), runtime.host.systemInfo().safeArea),
      layers(runtime.stage.root()), modelManager(runtime.host, runtime.clock),
      duvAlert(runtime, scaleManager, layers.toasts), ui{runtime, scaleManager, layers, duvAlert},
      quibraEngine(ui, modelManager), propertyEditor(quibraEngine.canvas()),
      graphicalFnPanel(quibraEngine.canvas()), rateMeReminder(runtime.host, appData, settings.web),
      registrationReminder(runtime.host, appData, settings.web),
      errorHandler(runtime, settings.reports), frameRateMeter(runtime),
      simulation(ui, quibraEngine, frameRateMeter, settings.web.organisationSite),
      graphManager(ui, quibraEngine, simulation), modelImporter(runtime, modelManager, duvAlert),
      scenes(runtime, layers.scenes) {
    startPlatform();
    transferSamples(runtime.host, appData);
    // The scenes must be defined before showFirstScreen asks for one by name.
    defineScenes();
    showFirstScreen();
    swallowBackKey();
    listenToSystem();
}

App::~App() = default;

void App::startPlatform() {
    Runtime& runtime = ui.runtime;
    // Positive y points down the screen, as in the model's coordinates, so the liquid falls.
    runtime.physics.setGravity({0, 19.6});
    runtime.physics.start();
    runtime.host.hideStatusBar();
    runtime.input.setTapDelay(doubleTapTime);
    addBackdrop(layers.background, colors::paper);
}

void App::defineScenes() {
    scenes.define(sceneNames::welcomeScreen, [this](Group& view) {
        return std::make_unique<WelcomeScreen>(view, screenServices());
    });
    scenes.define(sceneNames::launchScreen, [this](Group& view) {
        return std::make_unique<LaunchScreen>(view, screenServices(), rateMeReminder);
    });
    scenes.define(sceneNames::termsScreen, [this](Group& view) {
        return std::make_unique<TermsScreen>(view, screenServices());
    });
    scenes.define(sceneNames::modelLibrary, [this](Group& view) { return makeModelLibrary(view); });
    scenes.define(sceneNames::editScene, [this](Group& view) { return makeEditScene(view); });
    scenes.define(sceneNames::playScene, [this](Group& view) {
        return std::make_unique<PlayScene>(view, screenServices(), quibraEngine, simulation,
                                           graphManager);
    });
}

void App::showFirstScreen() {
    // A true result counts as the first launch and leads to the welcome screen; otherwise the
    // launch screen comes up.
    const bool isFirstLaunch = appData.setOnce(AppFlag::WelcomeDone);
    scenes.gotoScene(isFirstLaunch ? sceneNames::welcomeScreen : sceneNames::launchScreen);
}

void App::swallowBackKey() {
    // A simulator's "b" is the back button, which must never leave the app; fields still type it.
    ui.runtime.input.onKey(
        *this, [](const KeyEvent& key) { return key.name == "back" || key.name == "b"; });
}

void App::listenToSystem() {
    // A file given at launch is fetched from the host here, because its arrival came before this
    // App could connect to systemEvent. Files opened later come as ApplicationOpen and take the
    // same path into the importer. Other events than these two are ignored.
    if (const auto url = ui.runtime.host.launchUrl())
        modelImporter.handleFileURL(*url);
    ui.runtime.systemEvent.connect(*this, [this](const SystemEvent& event) {
        if (const auto* open = std::get_if<ApplicationOpen>(&event))
            modelImporter.handleFileURL(open->url);
        else if (std::holds_alternative<ApplicationResume>(event))
            modelManager.loadSavedModels();
    });
}

std::unique_ptr<Scene> App::makeModelLibrary(Group& view) {
    ModelLibrary::Exits exits;
    exits.openModel = [this](const Json& document) { openModel(document); };
    exits.showMoreInfo = [this] {
        scenes.showOverlay<MoreInfoOverlay>({}, screenServices(), registrationReminder);
    };
    exits.showTour = [this](const HostValues& host) {
        scenes.showOverlay<LibraryTour>({.isModal = true}, screenServices(), host);
    };
    return std::make_unique<ModelLibrary>(view, ui, scenes, modelManager, appData, exits);
}

std::unique_ptr<Scene> App::makeEditScene(Group& view) {
    auto scene =
        std::make_unique<EditScene>(view, screenServices(), quibraEngine, registrationReminder);
    scene->runRequested.connect(*this, [this] {
        // When prepare returns false the scene doesn't change, and the user stays in the editor.
        if (simulation.prepare())
            scenes.gotoScene(sceneNames::playScene);
    });
    return scene;
}

// The model is built once the library has faded away, since the canvas lies above every screen.
void App::openModel(const Json& document) {
    // The history belongs to the model being left, so it goes before the next one is loaded.
    quibraEngine.undoManager().purgeHistory();
    // The document is captured by copy, since the caller's reference may be gone when the timer
    // fires. The 200 ms wait outlasts the 150 ms given to the scene change by 50 ms.
    ui.runtime.timers.after(200ms, *this, [this, document] { quibraEngine.loadModel(document); });
    scenes.gotoScene(sceneNames::editScene, 150ms);
}

} // namespace quibra
