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

class CountingHost : public DesktopHost {
public:
    using DesktopHost::DesktopHost;

    void httpPost(const std::string& url, Reply<std::optional<int>> reply) override {
        ++openPosts;
        DesktopHost::httpPost(url, {*this, [this, reply](std::optional<int> status) {
                                        --openPosts;
                                        reply(status);
                                    }});
    }

    int openPosts = 0;
};

struct DesktopLaunch {
    DesktopLaunch(const Path& folder, const std::string& address)
        : host(folder, Os::Android, dialogs),
          app(runtime, {.reports = {address, "LIST", "KEY", "TOKEN"}}) {}

    void wait(Duration time) {
        for (; time > 0ms; time -= framePeriod) {
            clock.advance(framePeriod);
            runtime.frame();
        }
    }
    void awaitAnswers() {
        EXPECT_TRUE(processEventsUntil([this] {
            runtime.frame();
            return host.openPosts == 0;
        }));
    }
    Json log() { return Json::parse(*host.files().read(host.supportFolder() / "errorLog.json")); }

    // A second apart, since a report's title is its time.
    void failInThreePlaces() {
        const auto fail = [](const char* place) { throw std::logic_error(place); };
        runtime.input.onKey(app, [=](const KeyEvent&) { return fail("in a listener"), true; });
        runtime.input.pressKey({.name = "a"});
        runtime.timers.after(1100ms, app, [this] { app.scenes.loadScene("in a timer"); });
        runtime.transitions.animate(2200ms, app, [](double) {}).then(app, [=] {
            fail("in a completion");
        });
        wait(3s);
    }

    RecordingDialogs dialogs;
    CountingHost host;
    VirtualClock clock{0};
    Runtime runtime{host, clock, {1024, 768}, 1};
    App app;
};

std::string requestFor(const std::string& title, const std::string& text) {
    return "POST /1/cards?idList=LIST&keepFromSource=all&key=KEY&token=TOKEN&name=" +
           urlEncode(title) + "&desc=" + urlEncode(text) + "&pos=top HTTP/1.1\r\n";
}

TEST(UnhandledErrors, LeaveTheAppRunningAndOutlastAServerThatIsDownOrFailing) {
    const TemporaryFolder folder;
    ASSERT_TRUE(DesktopHost::prepare(folder.path()));
    Json reports;
    {
        LoopbackServer down;
        const std::string address = down.address();
        down.shutDown();
        DesktopLaunch launch(folder.path(), address);
        launch.failInThreePlaces();
        launch.awaitAnswers();
        launch.wait(9s);
        EXPECT_EQ(launch.app.scenes.currentSceneName(), sceneNames::termsScreen);
        EXPECT_THAT(launch.dialogs.alerts, IsEmpty());
        reports = launch.log();
    }
    const auto report = [](const std::string& message, const std::string& frame) {
        return AllOf(HasSubstr(message + "\nstack traceback:"), HasSubstr(frame));
    };
    ASSERT_THAT(std::vector<std::string>(reports.begin(), reports.end()),
                ElementsAre(report("in a listener", "quibra::Input::pressKey"),
                            report("in a timer", "quibra::SceneManager::loadScene"),
                            report("in a completion", "quibra::Transitions::advance")));

    for (const auto& [status, reportsLeft] : {std::pair{500, 3}, {200, 0}}) {
        LoopbackServer server;
        server.answerWith(status);
        DesktopLaunch launch(folder.path(), server.address());
        launch.awaitAnswers();
        EXPECT_THAT(server.requests, SizeIs(3));
        for (const auto& [title, text] : reports.items())
            EXPECT_THAT(server.requests, Contains(StartsWith(requestFor(title, text))));
        EXPECT_THAT(launch.log(), SizeIs(reportsLeft)) << status;
    }
}

} // namespace
} // namespace quibra
