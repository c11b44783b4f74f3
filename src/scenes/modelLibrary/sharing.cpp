/*
 * Shares files through a sheet of encoded file URLs on iOS and through the host's shareFiles on
 * Android; on other systems it does nothing.
 */
#include "scenes/modelLibrary/sharing.hpp"

#include "platform/core/urls.hpp"

namespace quibra {
namespace {

void shareBySheet(Host& host, const std::vector<Path>& files) {
    std::vector<std::string> urls;
    for (const Path& file : files)
        urls.push_back(urlEncodeSimple("file://" + file.string()));
    // The sheet is asked about these very URLs first, and an alert takes its place if it can't
    // show them.
    if (host.canShowShareSheet(urls))
        host.showShareSheet(urls);
    else
        host.showAlert({"Alert!", "No activity popup"}, {});
}

void shareByPlugIn(Host& host, const std::vector<Path>& files, const Owner& owner) {
    // A false result shows no message. The host is held by reference and must still exist when the
    // report comes.
    const auto report = [&host](bool wasSent) {
        if (wasSent)
            host.showAlert({"Done", "Sharing successful"}, {});
    };
    host.shareFiles({.mimeType = "application/quibra", .files = files}, {owner, report});
}

} // namespace

void shareModelFiles(Host& host, const std::vector<Path>& files, const Owner& owner) {
    if (host.systemInfo().os == Os::Ios)
        shareBySheet(host, files);
    else if (host.systemInfo().os == Os::Android)
        shareByPlugIn(host, files, owner);
}

} // namespace quibra
