/*
 * Starts the app on a rig for a new or a returning user. App data, documents and the host's
 * settings are put in place before the app is made; then the constructor gathers the toasts and,
 * for a returning user, runs frames until the library has come.
 */
#include "driver/driver.hpp"

#include "platform/display/text.hpp"
#include "scenes/sceneNames.hpp"

#include <stdexcept>

namespace quibra {
namespace {

// The next launch is an odd one, which never asks for a rating.
constexpr std::string_view returningUser = R"({
    "sessionCount": 2, "appVersionNo": 1.5, "welcomeDone": true, "termsAgreed": true,
    "transferredSamples": true, "dontAskRegistration": true, "editSceneHelpShown": true,
    "modelLibraryHelpShown": true, "firstTimeHelp": true
})";

std::string messageOf(const DisplayObject& toast) {
    return dynamic_cast<const Text&>(*dynamic_cast<const Group&>(toast).children().back()).text();
}

} // namespace

// The Rig base is complete before app_ is made, so preparedRuntime can already use its host and
// runtime.
Driver::Driver(const DriverOptions& options)
    : Rig(options.rig), app_(preparedRuntime(options), options.settings) {
    // Those of the start-up were raised before anyone could listen, and are all still on the stage.
    for (const auto& toast : app_.layers.toasts.children())
        toasts_.push_back(messageOf(*toast));
    // No frame runs between the copying above and this, so no toast is missed or noted twice.
    app_.duvAlert.messageShown.connect(
        listening_, [this](const std::string& message, ToastMode) { toasts_.push_back(message); });
    if (!options.isFirstLaunch)
        waitForScene(sceneNames::modelLibrary);
}

bool Driver::waitForScene(std::string_view name) {
    return waitUntil(
        [&] { return app_.scenes.currentSceneName() == name && !app_.scenes.isChanging(); });
}

Runtime& Driver::preparedRuntime(const DriverOptions& options) {
    FileSystem files;
    if (!options.isFirstLaunch)
        files.create(host().supportFolder() / "appData.json", returningUser);
    for (const auto& [name, bytes] : options.documents) {
        if (!files.write(host().documentsFolder() / name, bytes))
            throw std::runtime_error("Can't put " + name + " into Documents");
    }
    // Comes after the documents are written, so that file failures set up here can't hit them.
    if (options.prepareHost)
        options.prepareHost(host());
    return runtime();
}

} // namespace quibra
