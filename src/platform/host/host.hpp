// The one interface that stands for the device.
#pragma once

#include "platform/core/lifetime.hpp"
#include "platform/host/fileSystem.hpp"

#include <functional>
#include <utility>
#include <variant>

namespace quibra {

class ThrowTracer;

enum class Os { Ios, Android, Other };

// In content points.
struct Insets {
    double topInset = 0;
    double leftInset = 0;
    double bottomInset = 0;
    double rightInset = 0;
};

struct SystemInfo {
    Os os = Os::Ios;
    std::string osVersion;
    bool isDevice = false; // a phone or tablet, as against a simulator
    Insets safeArea;

    // "ios", "android" or "other".
    std::string_view osString() const;
    // "device" or "simulator".
    std::string_view runEnvironment() const;
};

struct ApplicationOpen {
    std::string url;
};
struct ApplicationResume {};
struct ApplicationSuspend {};
struct ApplicationExit {};
using SystemEvent =
    std::variant<ApplicationOpen, ApplicationResume, ApplicationSuspend, ApplicationExit>;

struct Alert {
    std::string title;
    std::string text;
    std::vector<std::string> buttons{"OK"};
};

struct ShareRequest {
    std::string message;
    std::string mimeType;
    std::vector<Path> files;
};

struct PermissionRequest {
    std::string permission;
    std::string urgency;
    std::string rationaleTitle;
    std::string rationaleText;
};

// The way back from a request. It is called in a later frame, and only if its owner still lives.
// An empty one is for a caller that needs no answer.
template <class... Result>
class Reply {
public:
    Reply() = default;
    Reply(const Owner& owner, std::function<void(Result...)> callback)
        : owner_(owner.watch()), callback_(std::move(callback)) {}

    void operator()(Result... result) const {
        if (owner_)
            callback_(result...);
    }

private:
    Watch owner_;
    std::function<void(Result...)> callback_;
};

class Host {
public:
    virtual ~Host() = default;

    virtual const SystemInfo& systemInfo() const = 0;
    virtual FileSystem& files() = 0;
    virtual Path documentsFolder() const = 0;
    virtual Path supportFolder() const = 0;
    // The file that the app was started with.
    virtual std::optional<std::string> launchUrl() const = 0;

    virtual void hideStatusBar() = 0;
    // Replies with the index of the button pressed, from 0.
    virtual void showAlert(const Alert& alert, Reply<int> reply) = 0;
    virtual void openUrl(const std::string& url) = 0;
    // A POST with no body. Replies with the status, or with nothing after a network failure.
    virtual void httpPost(const std::string& url, Reply<std::optional<int>> reply) = 0;
    virtual void requestStoreReview() = 0;

    // The iOS share sheet.
    virtual bool canShowShareSheet(const std::vector<std::string>& urls) const = 0;
    virtual void showShareSheet(const std::vector<std::string>& urls) = 0;

    // The Android file plug-in. Sharing replies whether the files were sent. Copying puts the
    // content behind a URL into a folder under its own file name, or under the first free one
    // ("name 2.qbr"), and replies with the name, or with nothing after an error.
    virtual void shareFiles(const ShareRequest& request, Reply<bool> reply) = 0;
    virtual void copyContent(const std::string& url, const Path& folder,
                             Reply<std::optional<std::string>> reply) = 0;

    // Nothing when the system keeps no such list.
    virtual std::optional<std::vector<std::string>> grantedPermissions() const = 0;
    virtual bool canRequestPermission() const = 0;
    virtual void requestPermission(const PermissionRequest& request, Reply<> reply) = 0;

    // What names the calls that led to an error in its report. Null where the system can't tell
    // them.
    virtual const ThrowTracer* throwTracer() const = 0;

    // For the runtime, which calls them in its next frame.
    std::vector<std::function<void()>> takeAnswers() { return std::exchange(answers_, {}); }

protected:
    template <class... Result, class... Values>
    void answer(Reply<Result...> reply, Values... values) {
        answers_.push_back([reply = std::move(reply), values...] { reply(values...); });
    }

private:
    std::vector<std::function<void()>> answers_;
};

} // namespace quibra
