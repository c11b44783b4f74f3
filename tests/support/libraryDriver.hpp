// The app with its library at rest, and the gestures by which models are named and imported.
#pragma once

#include "driver/driver.hpp"
#include "platform/core/urls.hpp"
#include "scenes/sceneNames.hpp"
#include "support/modelFiles.hpp"

namespace quibra {

class LibraryDriver : public Driver {
public:
    explicit LibraryDriver(const DriverOptions& options = {}) : Driver(options) {
        waitForScene(sceneNames::modelLibrary);
        wait(1s);
    }

    Files documents() { return filesIn(host().documentsFolder()); }
    std::vector<std::string> listed() { return listedNames(app().modelManager); }

    void select(std::string_view model) { hold(centreOf(model), 1100ms); }
    // Opens the name overlay by a control, and types over whatever name it offers.
    void typeName(std::string_view control, std::string_view name) {
        tap(control);
        wait(500ms);
        pressKey({.name = "a", .control = true});
        type(name);
    }
    void acceptName() {
        tap("accept name");
        wait(300ms);
    }
    void enterName(std::string_view control, std::string_view name) {
        typeName(control, name);
        acceptName();
    }

    // Has the system hand over a file in the way of the device's platform.
    void handOver(const std::string& fileName, const std::string& text) {
        const bool isIos = host().systemInfo().os == Os::Ios;
        const Path folder =
            isIos ? host().documentsFolder() / "Inbox" : host().supportFolder() / "Downloads";
        std::filesystem::create_directory(folder);
        FileSystem().write(folder / fileName, text);
        openUrl(isIos ? "file://" + urlEncodeSimple((folder / fileName).string())
                      : "content://" + (folder / fileName).string());
    }
    void openUrl(const std::string& url) {
        runtime().raise(ApplicationOpen{url});
        wait(200ms);
    }

    // Every alert so far, as "title: text".
    std::vector<std::string> alerts() {
        std::vector<std::string> texts;
        for (const Alert& alert : host().alerts)
            texts.push_back(alert.title + ": " + alert.text);
        return texts;
    }
};

// Models of these names, the first the newest.
inline DriverOptions withModels(const std::vector<std::string>& names, Os os = Os::Ios) {
    DriverOptions options;
    options.rig.system.os = os;
    int lastSaved = 9000;
    for (const std::string& name : names)
        options.documents[name + ".qbr"] = modelText(name, --lastSaved);
    return options;
}

} // namespace quibra
