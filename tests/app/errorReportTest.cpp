// Errors in the whole app, reported through the desktop host to a real server.

#include "app/app.hpp"
#include "driver/temporaryFolder.hpp"
#include "platform/core/urls.hpp"
#include "platform/host/desktop/desktopHost.hpp"
#include "scenes/sceneNames.hpp"
#include "support/loopbackServer.hpp"
#include "support/recordingDialogs.hpp"

#include <gmock/gmock.h>
#include <nlohmann/json.hpp>

namespace quibra {
namespace {

using namespace testing;

// Passes every post on to the real desktop host and keeps count of those still without an answer,
// so that a test can wait for the count to fall to zero.
class CountingHost : public DesktopHost {
public:
    using DesktopHost::DesktopHost;

    void httpPost(const std::string& url, Reply<std::optional<int>> reply) override {
        ++openPosts;
        // The status goes on as it came, empty or not, so the count also falls for a post to a
        // server that is down.
        DesktopHost::httpPost(url, {*this, [this, reply](std::optional<int> status) {
                                        --openPosts;
                                        reply(status);
                                    }});
    }

    int openPosts = 0;
};

// One run of the app over a given folder. What outlasts it is on disk, above all errorLog.json, so
// a later launch over the same folder finds the reports that this one could not deliver.
struct DesktopLaunch {
    // Each launch on a day of its own, since a report's title is its time.
    DesktopLaunch(const Path& folder, const std::string& address, int day)
        : host(folder, Os::Android, dialogs), clock(std::time_t{day} * 24 * 3600),
          app(runtime, {.reports = {address, "LIST", "SECRETKEY", "SECRETTOKEN"}}) {}

    // Moves the virtual clock on by one frame at a time and runs each frame, so timers and
    // transitions see every step between. A time that is no multiple of framePeriod is rounded up
    // to the next frame.
    void wait(Duration time) {
        for (; time > 0ms; time -= framePeriod) {
            clock.advance(framePeriod);
            runtime.frame();
        }
    }
    // The answers come over a real connection in real time, so this processes events and runs
    // frames but leaves the virtual clock where it is.
    void awaitAnswers() {
        EXPECT_TRUE(processEventsUntil([this] {
            runtime.frame();
            return host.openPosts == 0;
        }));
    }
    // The log maps the title of each report to its text. Key and token both start with SECRET, so
    // one search shows that neither was written to disk.
    Json log() {
        const std::string text = host.files().read(host.supportFolder() / "errorLog.json").value();
        EXPECT_THAT(text, Not(HasSubstr("SECRET")));
        return Json::parse(text);
    }

    // A second apart, since a report's title is its time.
    void failInThreePlaces() {
        const auto fail = [](const char* place) { throw std::logic_error(place); };
        // The comma expression gives the listener its bool return type, though the throw comes
        // before any value.
        runtime.input.onKey(app, [=](const KeyEvent&) { return fail("in a listener"), true; });
        runtime.input.pressKey({.name = "a"});
        // No scene has this name, so loadScene itself throws, and the stack trace has a frame of
        // the app to look for. The errors come at about 0, 1.1 and 2.2 seconds, all within the
        // three seconds waited below.
        runtime.timers.after(1100ms, app, [this] { app.scenes.loadScene("in a timer"); });
        runtime.transitions.animate(2200ms, app, [](double) {}).then(app, [=] {
            fail("in a completion");
        });
        wait(3s);
    }

    // The order of these members matters: the host is built with dialogs, the runtime with host
    // and clock, and the app with the runtime. They are destroyed in reverse.
    RecordingDialogs dialogs;
    CountingHost host;
    VirtualClock clock;
    Runtime runtime{host, clock, {1024, 768}, 1};
    App app;
};

// The request line as the server reads it, with the parameters in the order in which they are
// sent. It runs to the line's end, so nothing may follow pos=top.
std::string requestFor(const std::string& title, const std::string& text) {
    return "POST /1/cards?idList=LIST&keepFromSource=all&key=SECRETKEY&token=SECRETTOKEN&name=" +
           urlEncode(title) + "&desc=" + urlEncode(text) + "&pos=top HTTP/1.1\r\n";
}

// The errors of a launch, a second apart, until the app goes on to the terms screen.
Json failedReports(DesktopLaunch& launch) {
    launch.failInThreePlaces();
    launch.awaitAnswers();
    launch.wait(9s);
    EXPECT_EQ(launch.app.scenes.currentSceneName(), sceneNames::termsScreen);
    // The errors show nothing; an even launch asks for a rating.
    EXPECT_THAT(launch.dialogs.alerts, Each(Field(&Alert::title, "Enjoying Quibra?")));
    Json reports = launch.log();
    const auto report = [](const std::string& message, const std::string& frame) {
        return AllOf(HasSubstr(message + "\nstack traceback:"), HasSubstr(frame));
    };
    // Iterating the JSON object yields its values, so only the texts are compared. A superset is
    // enough, because the log may still hold the reports of an earlier launch.
    EXPECT_THAT(std::vector<std::string>(reports.begin(), reports.end()),
                IsSupersetOf({report("in a listener", "quibra::Input::pressKey"),
                              report("in a timer", "quibra::SceneManager::loadScene"),
                              report("in a completion", "quibra::Transitions::advance")}));
    return reports;
}

// Matches only the start of each request, since its headers follow.
std::vector<Matcher<std::string>> requestsFor(const Json& reports) {
    std::vector<Matcher<std::string>> requests;
    for (const auto& [title, text] : reports.items())
        requests.push_back(StartsWith(requestFor(title, text)));
    return requests;
}

// Three launches share one folder: the first server answers 500, the second is down, and the third
// accepts everything that has piled up.
TEST(UnhandledErrors, LeaveTheAppRunningAndOutlastAServerThatIsFailingOrDown) {
    const TemporaryFolder folder;
    ASSERT_TRUE(DesktopHost::prepare(folder.path()));
    // Captures the output of all three launches, to be searched for the credentials at the end.
    internal::CaptureStdout();
    internal::CaptureStderr();

    LoopbackServer failing;
    failing.answerWith(500);
    Json reports;
    {
        DesktopLaunch launch(folder.path(), failing.address(), 0);
        reports = failedReports(launch);
        // Refused, each stays in the log and goes again with every later one.
        ASSERT_THAT(reports, SizeIs(3));
        EXPECT_THAT(failing.requests, AllOf(SizeIs(1 + 2 + 3), IsSupersetOf(requestsFor(reports))));
    }

    // Starting a server and shutting it down gives a well-formed address at which nobody listens.
    LoopbackServer down;
    const std::string address = down.address();
    down.shutDown();
    {
        DesktopLaunch launch(folder.path(), address, 1);
        reports = failedReports(launch);
        // Three reports from the first launch and three new ones.
        EXPECT_THAT(reports, SizeIs(6));
    }

    LoopbackServer server;
    server.answerWith(200);
    // This launch fails nowhere itself, so the server must get the six old reports, once each and
    // nothing else.
    DesktopLaunch launch(folder.path(), server.address(), 2);
    launch.awaitAnswers();
    EXPECT_THAT(server.requests, UnorderedElementsAreArray(requestsFor(reports)));
    EXPECT_THAT(launch.log(), IsEmpty());
    EXPECT_THAT(internal::GetCapturedStdout() + internal::GetCapturedStderr(),
                Not(HasSubstr("SECRET")));
}

} // namespace
} // namespace quibra
