/*
 * Plays a tablet's host with Qt, the dialogs and two folders below the data folder. A file handed
 * over becomes a content URL on Android, and otherwise a copy in the inbox with a file URL;
 * fileBehind() reads the first kind back, and documentsAt() matches the second against the files
 * in the documents folder. prepare() makes the two folders, which the constructor only sweeps for
 * drafts. Inbox copies are remembered until the destructor removes them.
 */
#include "platform/host/desktop/desktopHost.hpp"

#include "platform/core/strings.hpp"
#include "platform/core/urls.hpp"

#include <QDesktopServices>
#include <QFile>
#include <QMessageBox>
#include <QStandardPaths>
#include <QUrl>
#include <unistd.h>

namespace quibra {
namespace {

constexpr std::string_view documentsName = "Documents";
constexpr std::string_view supportName = "Support";
constexpr std::string_view contentScheme = "content://";
constexpr std::string_view simulatedIosVersion = "18.6";
constexpr std::string_view simulatedAndroidVersion = "15";

// documentsAt() compares URLs with the result of this very function, so a change of the encoding
// here changes both sides together.
std::string fileUrl(const Path& file) {
    return urlEncodeSimple("file://" + file.string());
}

// The path as it stands where the working folder can't be told.
Path wholePath(const Path& path) {
    std::error_code error;
    Path whole = std::filesystem::absolute(path, error);
    return error ? path : whole;
}

// The path as it stands where a folder on the way can't be looked at.
Path plain(const Path& path) {
    std::error_code error;
    // Links and dots are resolved as far as the path exists, and a missing tail is no error, so
    // the data folder need not be there yet.
    Path resolved = std::filesystem::weakly_canonical(path, error);
    return error ? path.lexically_normal() : resolved;
}

std::string contentUrl(const Path& file) {
    // Made absolute, so that the URL names the same file whatever the working folder is later.
    return std::string(contentScheme) + urlEncode(wholePath(file).string());
}

std::optional<Path> fileBehind(const std::string& url) {
    if (!url.starts_with(contentScheme))
        return std::nullopt;
    const auto encoded = QByteArray::fromStdString(url.substr(contentScheme.size()));
    return QByteArray::fromPercentEncoding(encoded).toStdString();
}

} // namespace

Path defaultDataFolder() {
    const QString data = QStandardPaths::writableLocation(QStandardPaths::GenericDataLocation);
    return Path(QFile::encodeName(data).toStdString()) / "quibra";
}

void showLaunchFailure(std::string_view title, const std::string& message) {
    QMessageBox::critical(nullptr,
                          QString::fromUtf8(title.data(), static_cast<qsizetype>(title.size())),
                          QString::fromStdString(message));
}

SystemInfo simulatedSystem(Os os) {
    const std::string_view version =
        os == Os::Android ? simulatedAndroidVersion : simulatedIosVersion;
    return {.os = os, .osVersion = std::string(version)};
}

bool DesktopHost::prepare(const Path& dataFolder) {
    return std::ranges::all_of(std::array{documentsName, supportName}, [&](std::string_view name) {
        const Path folder = dataFolder / name;
        std::error_code error;
        std::filesystem::create_directories(folder, error);
        // A folder that already exists is no error above, so this check finds one that can't be
        // used. Without the execute right, the files in a folder can't be reached.
        return !error && ::access(folder.c_str(), R_OK | W_OK | X_OK) == 0;
    });
}

bool DesktopHost::canHandOver(const Path& file) {
    std::error_code error;
    // Links are followed, so a link to a regular file passes, while folders and pipes don't. If
    // the size can't be read, file_size() returns the largest value of its type, which is above
    // any smaller limit.
    return std::filesystem::is_regular_file(file, error) &&
           std::filesystem::file_size(file, error) <= FileSystem::largestFile &&
           ::access(file.c_str(), R_OK) == 0;
}

// wholePath() comes first because plain() may leave a relative path relative.
DesktopHost::DesktopHost(const Path& dataFolder, Os os, Dialogs& dialogs)
    : dataFolder_(plain(wholePath(dataFolder))), system_(simulatedSystem(os)), dialogs_(dialogs) {
    for (const Path& folder : {dataFolder_ / documentsName, dataFolder_ / supportName})
        files_.sweepDrafts(folder);
}

// The app leaves what it refuses where it lies. These are mere copies, which nobody will miss.
DesktopHost::~DesktopHost() {
    for (const Path& copy : inboxCopies_)
        files_.remove(copy);
}

std::optional<std::string> DesktopHost::handOver(const Path& file) {
    // For Android only a URL is made here, and the copying is left to copyContent(). Otherwise the
    // inbox copy is made at once. An unsuitable file and a failed copy end in the same alert.
    std::optional<std::string> url;
    if (canHandOver(file))
        url = system_.os == Os::Android ? contentUrl(file) : copyToInbox(file);
    if (!url)
        showAlert({"Sorry!", "Quibra can't take in \"" + file.filename().string() + "\"."}, {});
    return url;
}

Path DesktopHost::documentsFolder() const {
    return dataFolder_ / documentsName;
}

Path DesktopHost::supportFolder() const {
    return dataFolder_ / supportName;
}

void DesktopHost::showAlert(const Alert& alert, Reply<int> reply) {
    dialogs_.showAlert(alert,
                       Reply<int>(*this, [this, reply](int button) { answer(reply, button); }));
}

void DesktopHost::openUrl(const std::string& url) {
    if (!QDesktopServices::openUrl(QUrl(QString::fromStdString(url))))
        showAlert({"No browser", "This page can't be opened from here:\n" + url}, {});
}

void DesktopHost::httpPost(const std::string& url, Reply<std::optional<int>> reply) {
    http_.post(url, [this, reply](std::optional<int> status) { answer(reply, status); });
}

bool DesktopHost::canShowShareSheet(const std::vector<std::string>& urls) const {
    // Each URL must match a document. The same URL given twice finds one file, so 1 against 2
    // gives false.
    return !urls.empty() && documentsAt(urls).size() == urls.size();
}

void DesktopHost::showShareSheet(const std::vector<std::string>& urls) {
    // URLs that match no document drop out here. If none is left, shareFiles() opens no dialog.
    shareFiles({.files = documentsAt(urls)}, {});
}

void DesktopHost::shareFiles(const ShareRequest& request, Reply<bool> reply) {
    // The sources and the reply are copied into the handler, since the request is only a reference
    // and may be gone when the user has chosen.
    const Reply<std::optional<Path>> chosen(
        *this, [this, sources = request.files, reply](const std::optional<Path>& target) {
            // No target means that nothing was chosen: the answer is false, but no alert is shown.
            const bool saved = target && saveCopies(sources, *target);
            if (target && !saved)
                showAlert({"Sorry!", "Quibra can't save to \"" + target->string() + "\"."}, {});
            answer(reply, saved);
        });
    if (request.files.empty())
        answer(std::move(reply), false);
    else if (request.files.size() == 1)
        dialogs_.chooseFileToSave(request.files.front().filename(), chosen);
    else
        dialogs_.chooseFolder(chosen);
}

void DesktopHost::copyContent(const std::string& url, const Path& folder,
                              Reply<std::optional<std::string>> reply) {
    const std::optional<Path> file = fileBehind(url);
    // The copy may get another name than the file's own if that is taken, so the reply carries the
    // name it got.
    answer(std::move(reply), file ? copyInto(folder, *file, file->filename()) : std::nullopt);
}

std::optional<std::vector<std::string>> DesktopHost::grantedPermissions() const {
    return std::vector<std::string>{"Storage"};
}

void DesktopHost::requestPermission(const PermissionRequest&, Reply<> reply) {
    // The user is not asked, and grantedPermissions() reports the same list before and after.
    answer(std::move(reply));
}

std::optional<std::string> DesktopHost::copyToInbox(const Path& file) {
    const Path inbox = documentsFolder() / "Inbox";
    std::error_code ignored;
    std::filesystem::create_directories(inbox, ignored);
    // The app takes nothing in through a link, which may lead anywhere.
    if (std::filesystem::is_symlink(inbox, ignored))
        return std::nullopt;
    files_.sweepDrafts(inbox);
    // The simple encoding leaves "%" alone, so a name such as "a%20b" would not survive the URL.
    const auto name = copyInto(inbox, file, replacedAll(file.filename().string(), "%", "_"));
    // The URL is made from the name that the copy really got, and the path is stored for the
    // destructor to remove.
    return name ? std::optional(fileUrl(inboxCopies_.emplace_back(inbox / *name))) : std::nullopt;
}

// Returns the name that the copy got: the one asked for, or the first free one after it.
std::optional<std::string> DesktopHost::copyInto(const Path& folder, const Path& file,
                                                 const Path& name) {
    // The whole file is read before a name is taken, so a failed read leaves no empty file behind.
    const std::optional<std::string> bytes = files_.read(file);
    return bytes ? files_.createUnderFreeName(folder, name, *bytes) : std::nullopt;
}

// The simple encoding can't be undone for every name, so the URLs are matched instead.
std::vector<Path> DesktopHost::documentsAt(const std::vector<std::string>& urls) const {
    // The result follows the order of the folder's list, not that of the URLs.
    std::vector<Path> found;
    for (const FileSystem::Entry& entry : files_.list(documentsFolder())) {
        const Path file = documentsFolder() / entry.name;
        if (std::ranges::find(urls, fileUrl(file)) != urls.end())
            found.push_back(file);
    }
    return found;
}

// The target is the file for one source, and the folder for several.
bool DesktopHost::saveCopies(const std::vector<Path>& sources, const Path& target) {
    if (sources.size() == 1) {
        const Path& source = sources.front();
        // With the extension added it is another name, which the user has not agreed to replace.
        if (target.extension() != source.extension()) {
            // The extension is appended, not exchanged: "plan.v2" for a source "a.txt" becomes
            // "plan.v2.txt", or the first free name after it.
            const Path name = target.filename() += source.extension();
            return copyInto(target.parent_path(), source, name).has_value();
        }
        // This is the very name the user chose, so it is written to directly, without the search
        // for a free name that copyInto() makes.
        const std::optional<std::string> bytes = files_.read(source);
        return bytes && files_.write(target, *bytes);
    }
    // Stops at the first source that fails; copies made before it stay in the folder.
    return std::ranges::all_of(sources, [&](const Path& source) {
        return copyInto(target, source, source.filename()).has_value();
    });
}

} // namespace quibra
