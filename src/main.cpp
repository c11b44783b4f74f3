// Reads the command line, and runs the app on the desktop host.

#include "app/app.hpp"
#include "app/commandLine.hpp"
#include "app/config.hpp"
#include "platform/host/desktop/desktopHost.hpp"
#include "platform/host/desktop/instanceLink.hpp"
#include "platform/host/desktop/stopSignals.hpp"
#include "platform/host/desktop/window.hpp"
#include "platform/host/toolkit.hpp"
#include "platform/runtime.hpp"

#include <iostream>
#include <random>

namespace quibra {
namespace {

// Differs from EXIT_FAILURE, so that a calling script can tell wrong arguments from a failed
// launch.
constexpr int badUsage = 2;

// Hands the status back so that a caller can report and return in one statement.
int fail(const std::string& message, int status = EXIT_FAILURE) {
    std::cerr << "quibra: " << message << '\n';
    return status;
}

// Each local uses ones made above it, and they are destroyed in reverse: the app goes first, then
// the runtime, the host and the window. Keep this order when adding to it.
void runApp(const LaunchOptions& options, const Path& dataFolder, InstanceLink& link) {
    Window window(config::appName, "images/quibraIcon.svg");
    DesktopHost host(dataFolder, options.device, window);
    if (options.file)
        host.launchWith(*options.file);

    const SystemClock clock;
    Runtime runtime(host, clock, options.screen.value_or(defaultContentSize()),
                    std::random_device{}());
    const App app(runtime, loadSettings());
    // Dropped files and files handed over by another process share this path: the host turns the
    // file into a URL, and the event brings it to the App's importer. Nothing is raised when the
    // host gives no URL.
    const auto takeIn = [&](const Path& file) {
        if (const std::optional<std::string> url = host.handOver(file))
            runtime.raise(ApplicationOpen{*url});
    };
    window.fileDropped.connect(app, takeIn);
    link.fileHanded.connect(app, takeIn);
    link.frontWanted.connect(app, [&] { window.comeToFront(); });
    window.run(runtime);
}

// Started from a desktop's menu, the app has no standard error that anyone reads, so the user is
// told in a dialog as well.
int refuse(const std::string& line, const std::string& sentence) {
    const int status = fail(line);
    showLaunchFailure(config::appName, sentence);
    return status;
}

int launch(const LaunchOptions& options) {
    // An unreadable file is refused before the data folder is prepared or another process is
    // contacted.
    if (options.file && !DesktopHost::canHandOver(*options.file))
        return fail("can't read " + options.file->string() + " as a model file");
    const Path dataFolder = options.dataFolder.value_or(defaultDataFolder());
    catchStopSignals();
    const Toolkit toolkit(Toolkit::Display::Windows);
    const std::string folder = dataFolder.string();
    if (!DesktopHost::prepare(dataFolder)) {
        return refuse("can't use " + folder + " as the data folder",
                      "Quibra can't use " + folder + " as its data folder.");
    }
    // The process that has the data folder takes the file in, and this one leaves it alone.
    InstanceLink link(dataFolder);
    if (link.isTaken()) {
        // Runs without a file too, passing an empty optional. Success here means that the other
        // process answered, and this one ends without opening a window of its own.
        return link.handOver(options.file)
                   ? EXIT_SUCCESS
                   : refuse("the Quibra that uses " + folder + " doesn't answer",
                            "The Quibra that uses " + folder + " doesn't answer.");
    }
    runApp(options, dataFolder, link);
    return EXIT_SUCCESS;
}

} // namespace
} // namespace quibra

int main(int argc, char** argv) {
    using namespace quibra;
    const std::vector<std::string> arguments(argv + 1, argv + argc);
    const CommandLine command = parseCommandLine(arguments);
    if (const auto* error = std::get_if<UsageError>(&command))
        return fail(error->message, badUsage);
    if (const auto* information = std::get_if<Information>(&command)) {
        std::cout << information->text << '\n';
        return EXIT_SUCCESS;
    }
    // With the other two alternatives of the variant ruled out above, this get can't throw.
    return launch(std::get<LaunchOptions>(command));
}
