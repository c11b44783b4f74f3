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

// Every change is saved at once. When that fails, it holds in memory until the app ends. A file
// that is there but can't be read is never written: the app starts afresh, and its changes hold in
// memory only, so that what the file holds is still there at the next launch.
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
    bool isKept_ = false; // the file that could not be read
};

} // namespace quibra
