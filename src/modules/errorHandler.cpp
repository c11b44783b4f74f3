/*
 * Formats each unhandled error as a title and a text, saves it in a map on disk and then posts
 * every entry of the map. An entry leaves the map only when its own post is answered with success,
 * so the rest is loaded and sent again at a later launch. Answers arrive through callbacks that
 * are tied to this object as their owner.
 */
#include "modules/errorHandler.hpp"

#include "modules/jsonFile.hpp"
#include "platform/core/urls.hpp"
#include "platform/runtime.hpp"

#include <nlohmann/json.hpp>

#include <iomanip>
#include <sstream>

namespace quibra {
namespace {

constexpr std::string_view versionTag = "v20191202";
// A longer log at launch is dropped unsent, which bounds it while the service is out of reach.
constexpr std::size_t mostSavedReports = 10;
constexpr auto saveAfterSending = 5000ms;

// The title is also the key in logs_. It carries no fraction of a second, so two errors within one
// second share it and the later text replaces the earlier.
std::string reportTitle(std::time_t time) {
    std::ostringstream title;
    title << std::put_time(std::localtime(&time), "%c");
    return title.str();
}

std::string reportText(const UnhandledError& error, const SystemInfo& system) {
    std::ostringstream text;
    text << "    Quibra error message:\n\n    " << error.message << '\n'
         << error.stackTrace << "\n\n\n    Affects: " << versionTag << "\n    "
         << system.runEnvironment() << ": " << system.osString() << ' ' << system.osVersion;
    return text.str();
}

// It holds the key and the token, so it goes into the request and nowhere else.
std::string cardUrl(const ReportService& service, const std::string& title,
                    const std::string& text) {
    // Drops trailing slashes, since the path below starts with one: "host//" has its last other
    // character at 3, so 4 are kept. For slashes alone, npos + 1 wraps to 0 and nothing is kept.
    const std::string site = service.address.substr(0, service.address.find_last_not_of('/') + 1);
    return site + "/1/cards?idList=" + service.listId + "&keepFromSource=all&key=" + service.key +
           "&token=" + service.token + "&name=" + urlEncode(title) + "&desc=" + urlEncode(text) +
           "&pos=top";
}

// No status at all counts as a failure, just like one outside 200 to 299.
bool isSuccess(std::optional<int> status) {
    return status && *status >= 200 && *status < 300;
}

} // namespace

ErrorHandler::ErrorHandler(Runtime& runtime, const ReportService& service)
    : runtime_(runtime), service_(service), path_(runtime.host.supportFolder() / "errorLog.json") {
    // Runs before the signal is connected, so that isKept_ and the old reports are in place before
    // a new error can save the log.
    loadSavedLogs();
    runtime.guard.unhandledError.connect(*this, [this](const UnhandledError& error) {
        addError(reportTitle(runtime_.clock.calendarTime()),
                 reportText(error, runtime_.host.systemInfo()));
        tryClearLogs();
    });
}

void ErrorHandler::addError(const std::string& title, const std::string& text) {
    logs_[title] = text;
    // Saved before anything is posted, so that the report is on disk should the app end while
    // sending.
    saveLogs();
}

void ErrorHandler::tryClearLogs() {
    if (!service_.address.empty()) {
        // An accepted answer erases its entry from logs_, so this loop needs httpPost to answer
        // after the call and not within it.
        for (const auto& [title, text] : logs_)
            makeCard(title, text);
    }
    runtime_.timers.after(saveAfterSending, *this, [this] { saveLogs(); });
}

void ErrorHandler::loadSavedLogs() {
    const FileSystem& files = runtime_.host.files();
    const std::optional<std::string> text = files.read(path_);
    isKept_ = !text && !files.isAbsent(path_);
    const std::optional<Json> saved = text ? decodeJSON(*text) : std::nullopt;
    // Also the way out for an empty log, which is stored as [] and so isn't an object.
    if (!saved || !saved->is_object())
        return;
    if (saved->size() > mostSavedReports) {
        // logs_ is still empty here, so this save empties the file. Ten reports are still sent,
        // eleven are dropped.
        saveLogs();
        return;
    }
    for (const auto& [title, text] : saved->items()) {
        if (text.is_string())
            logs_[title] = text.get<std::string>();
    }
    if (!logs_.empty())
        tryClearLogs();
}

void ErrorHandler::saveLogs() {
    if (isKept_)
        return;
    saveJSONData(runtime_.host.files(), logs_, path_);
}

void ErrorHandler::makeCard(const std::string& title, const std::string& text) {
    // Title and text are captured as copies, because the entry in logs_ may be replaced or erased
    // before the answer comes.
    const auto answered = [this, title, text](std::optional<int> status) {
        // A later error of the same second may have taken the title, and awaits its own answer.
        const auto report = logs_.find(title);
        if (!isSuccess(status) || report == logs_.end() || report->second != text)
            return;
        logs_.erase(report);
        saveLogs();
    };
    runtime_.host.httpPost(cardUrl(service_, title, text), {*this, answered});
}

} // namespace quibra
