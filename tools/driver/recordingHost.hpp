// A host for tests. It keeps real files, records all else that the app asks of the device, and
// leaves the answers to the test; they reach the app in the next frame.
#pragma once

#include "platform/core/signal.hpp"
#include "platform/host/desktop/elfThrowTracer.hpp"
#include "platform/host/host.hpp"

#include <deque>

namespace quibra {

// Real files, whose operations can be made to fail: those that change something (write, create and
// remove), and the looks (a read, a listing, a question about a path), which fail as they would on
// an I/O error.
class FaultyFileSystem : public FileSystem {
public:
    // Fails the n-th changing operation from now, counted from 1, and no other.
    void failChange(int nth) { failingChange_ = changeCount_ + nth; }
    void failAllChanges(bool fail) { failAll_ = fail; }
    // How many have been asked for so far.
    int changeCount() const { return changeCount_; }

    // Raised just before each changing operation.
    Signal<> changing;

    // Fails the n-th look from now, counted from 1, and no other.
    void failLook(int nth) { failingLook_ = lookCount_ + nth; }
    int lookCount() const { return lookCount_; }

    std::optional<std::string> read(const Path& path) const override;
    std::vector<Entry> list(const Path& folder) const override;
    bool exists(const Path& path) const override;
    bool isAbsent(const Path& path) const override;
    bool isFolder(const Path& path) const override;
    std::optional<Path> confined(const Path& folder, const Path& relative) const override;

    bool write(const Path& path, std::string_view bytes) override;
    bool create(const Path& path, std::string_view bytes) override;
    bool remove(const Path& path) override;

private:
    bool allowsChange();
    bool allowsLook() const;

    mutable int lookCount_ = 0;
    mutable int failingLook_ = 0;
    int changeCount_ = 0;
    int failingChange_ = 0;
    bool failAll_ = false;
};

class RecordingHost : public Host {
public:
    // Makes Documents and Support in the data folder.
    RecordingHost(SystemInfo system, Path dataFolder);

    // What the device is like.
    std::optional<std::string> launchedWith;
    std::optional<std::vector<std::string>> permissions;
    bool hasPermissionDialog = true;
    bool hasShareSheet = true;

    // What the app has asked for, oldest first.
    bool statusBarHidden = false;
    int storeReviews = 0;
    std::vector<Alert> alerts;
    std::vector<std::string> openedUrls;
    std::vector<std::string> posts;
    std::vector<std::vector<std::string>> shareSheets;
    std::vector<ShareRequest> sharedFiles;
    std::vector<PermissionRequest> permissionRequests;

    // The oldest alert that is not answered yet, or null.
    const Alert* openAlert() const;
    bool awaitsShareAnswer() const { return !openShares_.empty(); }
    bool awaitsPermissionAnswer() const { return !openPermissions_.empty(); }

    // Each answers the oldest open request of its kind, and throws when there is none.
    void answerAlert(int button);
    void answerPost(std::optional<int> status);
    void answerShare(bool sent);
    void answerPermission(bool granted);

    const SystemInfo& systemInfo() const override { return system_; }
    FaultyFileSystem& files() override { return files_; }
    Path documentsFolder() const override { return dataFolder_ / "Documents"; }
    Path supportFolder() const override { return dataFolder_ / "Support"; }
    std::optional<std::string> launchUrl() const override { return launchedWith; }

    void hideStatusBar() override { statusBarHidden = true; }
    void showAlert(const Alert& alert, Reply<int> reply) override;
    void openUrl(const std::string& url) override { openedUrls.push_back(url); }
    void httpPost(const std::string& url, Reply<std::optional<int>> reply) override;
    void requestStoreReview() override { ++storeReviews; }

    bool canShowShareSheet(const std::vector<std::string>&) const override { return hasShareSheet; }
    void showShareSheet(const std::vector<std::string>& urls) override;
    void shareFiles(const ShareRequest& request, Reply<bool> reply) override;
    // Really copies, and answers by itself. The URL is a path, with or without a scheme before it.
    void copyContent(const std::string& url, const Path& folder,
                     Reply<std::optional<std::string>> reply) override;

    std::optional<std::vector<std::string>> grantedPermissions() const override {
        return permissions;
    }
    bool canRequestPermission() const override { return hasPermissionDialog; }
    void requestPermission(const PermissionRequest& request, Reply<> reply) override;

    // The tests run on the desktop, and their reports name the calls as the app's do.
    const ThrowTracer* throwTracer() const override { return &tracer_; }

private:
    SystemInfo system_;
    Path dataFolder_;
    FaultyFileSystem files_;
    std::deque<Reply<int>> openAlerts_;
    std::deque<Reply<std::optional<int>>> openPosts_;
    std::deque<Reply<bool>> openShares_;
    std::deque<std::pair<std::string, Reply<>>> openPermissions_;
    ElfThrowTracer tracer_;
};

} // namespace quibra
