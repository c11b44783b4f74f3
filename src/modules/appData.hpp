// The user's flags and counters, kept in "appData.json". Making it counts the launch.
#pragma once

#include "platform/core/json.hpp"
#include "platform/host/fileSystem.hpp"

#include <memory>

namespace quibra {

enum class AppFlag {
    WelcomeDone,
    TransferredSamples,
    RatingDone,
    RegistrationDone,
    DontAskRegistration,
    TermsAgreed,
    EditSceneHelpShown,
    ModelLibraryHelpShown,
    FirstTimeHelp,
};

// Every change is saved at once. When that fails, it holds in memory until the app ends.
class AppData {
public:
    AppData(FileSystem& files, const Path& supportFolder);
    ~AppData();

    bool isSet(AppFlag flag) const;
    void set(AppFlag flag);
    void clear(AppFlag flag);
    // Sets the flag, and tells whether this was the first time.
    bool setOnce(AppFlag flag);

    // The launches so far, this one included.
    long sessionCount() const;
    std::optional<double> appVersionNo() const;
    void setAppVersionNo(double version);

private:
    void saveData();

    FileSystem& files_;
    Path path_;
    std::unique_ptr<Json> currentData_;
};

} // namespace quibra
