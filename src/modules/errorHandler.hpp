// Turns every unhandled error into a report, and keeps it in "errorLog.json" until the issue board
// has accepted it as a card. The user is neither asked nor told.
#pragma once

#include "modules/settings.hpp"
#include "platform/core/errorGuard.hpp"
#include "platform/host/fileSystem.hpp"

#include <map>

namespace quibra {

class Runtime;

class ErrorHandler : public Owner {
public:
    // Sends the reports that earlier launches left behind.
    ErrorHandler(Runtime& runtime, const ReportService& service);

    // Replaces a report of the same title.
    void addError(const std::string& title, const std::string& text);
    // Sends every report in the log, also those whose earlier sending is still unanswered.
    void tryClearLogs();

private:
    void loadSavedLogs();
    void saveLogs();
    void makeCard(const std::string& title, const std::string& text);

    Runtime& runtime_;
    const ReportService& service_;
    Path path_;
    std::map<std::string, std::string> logs_; // text by title
    // The log could not be read, so it may hold reports not yet sent: this process leaves it be.
    bool isKept_ = false;
};

} // namespace quibra
