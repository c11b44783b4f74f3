// The one object that owns the app's services. Making it is the app's start-up: its members stand
// in the order in which they start. Only main and the developer tools hold it; everything else is
// handed the services it needs.
#pragma once

#include "DUV/quibraEngine/editors/graphicalFnPanel.hpp"
#include "DUV/quibraEngine/editors/propertyEditor.hpp"
#include "DUV/quibraEngine/graphs/graphManager.hpp"
#include "DUV/quibraEngine/quibraEngine.hpp"
#include "DUV/quibraEngine/run/simulation.hpp"
#include "modules/appData.hpp"
#include "modules/errorHandler.hpp"
#include "modules/frameRateMeter.hpp"
#include "modules/modelImporter.hpp"
#include "modules/modelManager.hpp"
#include "modules/rateMeReminder.hpp"
#include "modules/registrationReminder.hpp"
#include "modules/settings.hpp"
#include "modules/ui.hpp"
#include "scenes/screenServices.hpp"

namespace quibra {

class App : public Owner {
public:
    App(Runtime& runtime, Settings settings);
    ~App();

    const Settings settings;
    AppData appData;
    const ScaleManager scaleManager;
    const Layers layers;
    ModelManager modelManager;
    DuvAlert duvAlert;
    const Ui ui;
    QuibraEngine quibraEngine;
    PropertyEditor propertyEditor;
    GraphicalFnPanel graphicalFnPanel;
    RateMeReminder rateMeReminder;
    RegistrationReminder registrationReminder;
    ErrorHandler errorHandler;
    FrameRateMeter frameRateMeter;
    Simulation simulation;
    GraphManager graphManager;
    ModelImporter modelImporter;
    // Last, so that the screens go before the services they use.
    SceneManager scenes;

private:
    void startPlatform();
    void defineScenes();
    void showFirstScreen();
    void swallowBackKey();
    void listenToSystem();

    ScreenServices screenServices() { return {ui, scenes, appData, settings.web}; }
    std::unique_ptr<Scene> makeModelLibrary(Group& view);
    std::unique_ptr<Scene> makeEditScene(Group& view);
    void openModel(const Json& document);
};

} // namespace quibra
