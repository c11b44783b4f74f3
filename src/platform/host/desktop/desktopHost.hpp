// The host of a desktop computer. It stands in for a tablet, as a simulator would, so that files
// are really handed over and shared.
#pragma once

#include "platform/host/desktop/dialogs.hpp"
#include "platform/host/desktop/elfThrowTracer.hpp"
#include "platform/host/desktop/httpClient.hpp"

namespace quibra {

// "quibra" in the user's data directory.
Path defaultDataFolder();

// Tells the user in a dialog of a failure that keeps the app from starting, and waits until the
// dialog is closed. The toolkit must have started with windows.
void showLaunchFailure(std::string_view title, const std::string& message);

// What the host plays for each device: a current version of its system, whatever the machine runs,
// so that the app acts and reports alike on every machine.
SystemInfo simulatedSystem(Os os);

class DesktopHost : public Host, public Owner {
public:
    // Makes the folders that the host needs within the data folder, and tells whether they can be
    // written.
    static bool prepare(const Path& dataFolder);
    // Whether this is a readable file of a size that a model may have.
    static bool canHandOver(const Path& file);

    DesktopHost(const Path& dataFolder, Os os, Dialogs& dialogs);
    ~DesktopHost() override;

    // The URL under which the app may take a file in. The app gets a copy, so the user's own file
    // is never touched. After a failure there is no URL, and the user has been told.
    std::optional<std::string> handOver(const Path& file);
    void launchWith(const Path& file) { launchUrl_ = handOver(file); }

    const SystemInfo& systemInfo() const override { return system_; }
    FileSystem& files() override { return files_; }
    Path documentsFolder() const override;
    Path supportFolder() const override;
    std::optional<std::string> launchUrl() const override { return launchUrl_; }

    void hideStatusBar() override {}
    void showAlert(const Alert& alert, Reply<int> reply) override;
    void openUrl(const std::string& url) override;
    void httpPost(const std::string& url, Reply<std::optional<int>> reply) override;
    void requestStoreReview() override {}

    bool canShowShareSheet(const std::vector<std::string>& urls) const override;
    void showShareSheet(const std::vector<std::string>& urls) override;

    void shareFiles(const ShareRequest& request, Reply<bool> reply) override;
    void copyContent(const std::string& url, const Path& folder,
                     Reply<std::optional<std::string>> reply) override;

    std::optional<std::vector<std::string>> grantedPermissions() const override;
    bool canRequestPermission() const override { return true; }
    void requestPermission(const PermissionRequest& request, Reply<> reply) override;

    const ThrowTracer* throwTracer() const override { return &tracer_; }

private:
    std::optional<std::string> copyToInbox(const Path& file);
    std::optional<std::string> copyInto(const Path& folder, const Path& file, const Path& name);
    std::vector<Path> documentsAt(const std::vector<std::string>& urls) const;
    bool saveCopies(const std::vector<Path>& sources, const Path& target);

    Path dataFolder_;
    SystemInfo system_;
    Dialogs& dialogs_;
    FileSystem files_;
    HttpClient http_;
    std::optional<std::string> launchUrl_;
    std::vector<Path> inboxCopies_;
    ElfThrowTracer tracer_;
};

} // namespace quibra
