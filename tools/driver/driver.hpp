// The whole app on a rig: what the tests, the benchmarks and the probe drive.
#pragma once

#include "app/app.hpp"
#include "driver/rig.hpp"

namespace quibra {

struct DriverOptions {
    RigOptions rig;
    Settings settings;
    // Otherwise a returning user, with the welcome, terms, samples, tours and prompts behind them.
    // App data that already lies in the data folder is left as it is.
    bool isFirstLaunch = false;
    // File names and their contents, put into Documents before the app starts.
    std::map<std::string, std::string> documents;
    // Sets the device up before the app starts: a launch URL, permissions, failing files.
    std::function<void(RecordingHost&)> prepareHost;
};

// A returning user has sat out the launch screen and sees the library when it is made. At a first
// launch no frame has run yet.
class Driver : public Rig {
public:
    explicit Driver(const DriverOptions& options = {});

    App& app() { return app_; }

    // Runs frames until the screen has fully come, and tells whether it did.
    bool waitForScene(std::string_view name);

    // The texts of the toasts so far, oldest first.
    const std::vector<std::string>& toasts() const { return toasts_; }
    // The last of them; empty when there has been none.
    std::string toast() const { return toasts_.empty() ? "" : toasts_.back(); }

private:
    Runtime& preparedRuntime(const DriverOptions& options);

    std::vector<std::string> toasts_;
    App app_;
    Scope listening_;
};

} // namespace quibra
