/*
 * Stands in for the device in tests. Requests that need the test's answer are recorded and their
 * replies queued, one queue for each kind; the answer methods take the oldest and pass on what the
 * test chose. The file operations overridden here are counted before they run, and a chosen one
 * can be made to fail.
 */
#include "driver/recordingHost.hpp"

#include <stdexcept>

namespace quibra {
namespace {

template <class Request>
Request takeOldest(std::deque<Request>& open) {
    if (open.empty())
        throw std::logic_error("The app is waiting for no such answer");
    Request oldest = std::move(open.front());
    open.pop_front();
    return oldest;
}

} // namespace

std::optional<std::string> FaultyFileSystem::read(const Path& path) const {
    return allowsLook() ? FileSystem::read(path) : std::nullopt;
}

std::vector<FileSystem::Entry> FaultyFileSystem::list(const Path& folder) const {
    return allowsLook() ? FileSystem::list(folder) : std::vector<Entry>();
}

bool FaultyFileSystem::exists(const Path& path) const {
    return allowsLook() && FileSystem::exists(path);
}

// A failed look answers false here and in exists alike, so a caller that asks both can tell
// "unknown" from "absent".
bool FaultyFileSystem::isAbsent(const Path& path) const {
    return allowsLook() && FileSystem::isAbsent(path);
}

bool FaultyFileSystem::isFolder(const Path& path) const {
    return allowsLook() && FileSystem::isFolder(path);
}

std::optional<Path> FaultyFileSystem::confined(const Path& folder, const Path& relative) const {
    return allowsLook() ? FileSystem::confined(folder, relative) : std::nullopt;
}

bool FaultyFileSystem::write(const Path& path, std::string_view bytes) {
    return allowsChange() && FileSystem::write(path, bytes);
}

bool FaultyFileSystem::create(const Path& path, std::string_view bytes) {
    return allowsChange() && FileSystem::create(path, bytes);
}

bool FaultyFileSystem::remove(const Path& path) {
    return allowsChange() && FileSystem::remove(path);
}

bool FaultyFileSystem::allowsChange() {
    // The signal comes before the count, so a handler that calls failChange(1) fails this very
    // operation. The count goes up even while all changes fail.
    changing.emit();
    return ++changeCount_ != failingChange_ && !failAll_;
}

bool FaultyFileSystem::allowsLook() const {
    // After 4 looks, failLook(2) sets 6, and the second look from then fails. The first look
    // counts as 1, so the initial 0 matches none.
    return ++lookCount_ != failingLook_;
}

RecordingHost::RecordingHost(SystemInfo system, Path dataFolder)
    : system_(std::move(system)), dataFolder_(std::move(dataFolder)) {
    std::filesystem::create_directories(RecordingHost::documentsFolder());
    std::filesystem::create_directories(RecordingHost::supportFolder());
}

const Alert* RecordingHost::openAlert() const {
    // Alerts are answered in order, so the open ones are the last in the record: of 5 with 2 open,
    // the oldest is alerts[3]. The pointer holds only until the next alert, which may move the
    // vector's contents.
    return openAlerts_.empty() ? nullptr : &alerts.at(alerts.size() - openAlerts_.size());
}

void RecordingHost::answerAlert(int button) {
    answer(takeOldest(openAlerts_), button);
}

void RecordingHost::answerPost(std::optional<int> status) {
    answer(takeOldest(openPosts_), status);
}

void RecordingHost::answerShare(bool sent) {
    answer(takeOldest(openShares_), sent);
}

void RecordingHost::answerPermission(bool granted) {
    const auto [permission, reply] = takeOldest(openPermissions_);
    // Added before the reply goes out, so that the app finds the permission in the list when it is
    // answered.
    if (granted && permissions)
        permissions->push_back(permission);
    answer(reply);
}

void RecordingHost::showAlert(const Alert& alert, Reply<int> reply) {
    alerts.push_back(alert);
    openAlerts_.push_back(std::move(reply));
}

void RecordingHost::httpPost(const std::string& url, Reply<std::optional<int>> reply) {
    posts.push_back(url);
    openPosts_.push_back(std::move(reply));
}

void RecordingHost::showShareSheet(const std::vector<std::string>& urls) {
    shareSheets.push_back(urls);
}

void RecordingHost::shareFiles(const ShareRequest& request, Reply<bool> reply) {
    sharedFiles.push_back(request);
    openShares_.push_back(std::move(reply));
}

void RecordingHost::copyContent(const std::string& url, const Path& folder,
                                Reply<std::optional<std::string>> reply) {
    const auto schemeEnd = url.find("://");
    const Path source = schemeEnd == std::string::npos ? url : url.substr(schemeEnd + 3);
    const auto bytes = files_.read(source);
    answer(std::move(reply),
           bytes ? files_.createUnderFreeName(folder, source.filename(), *bytes) : std::nullopt);
}

void RecordingHost::requestPermission(const PermissionRequest& request, Reply<> reply) {
    permissionRequests.push_back(request);
    openPermissions_.emplace_back(request.permission, std::move(reply));
}

} // namespace quibra
