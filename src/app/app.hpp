// The one object that owns the app's services. Making it is the app's start-up: its members stand
// in the order in which they start. Only main and the developer tools hold it; everything else is
// handed the services it needs.
#pragma once

#include "modules/appData.hpp"
#include "modules/frameRateMeter.hpp"
#include "modules/modelImporter.hpp"
#include "modules/modelManager.hpp"
#include "modules/settings.hpp"
#include "modules/ui.hpp"
#include "platform/scene/sceneManager.hpp"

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
    FrameRateMeter frameRateMeter;
    ModelImporter modelImporter;
    // Last, so that the screens go before the services they use.
    SceneManager scenes;

private:
    void startPlatform();
    void defineScenes();
    void swallowBackKey();
    void listenToSystem();

    void openModel(const Json& document);
};

} // namespace quibra
