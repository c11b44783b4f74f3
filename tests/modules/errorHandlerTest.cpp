/*
 * Follows an error from the guard through the log file to the report service. ErrorHandler writes
 * a report to the log at once, posts it, and takes it out when the service accepts it; what stays
 * in the log is posted again later. The tests play the service by answering posts with a status,
 * and restart the handler over the same files to see what a later launch sends.
 */
#include "modules/errorHandler.hpp"

#include "driver/rig.hpp"
#include "platform/core/json.hpp"

#include <gmock/gmock.h>
#include <nlohmann/json.hpp>

namespace quibra {
namespace {

using namespace testing;

class ErrorReports : public Test {
protected:
    // Replaces the previous handler, so a second call works as a restart that finds the log as the
    // last one left it.
    void launch() {
        rig.allowErrors();
        handler.emplace(rig.runtime(), service);
    }
    // Throws inside the guard, which passes the error on to the handler instead of ending the
    // test.
    void fail(const std::string& message) {
        rig.runtime().guard.run([&] { throw std::runtime_error(message); });
    }
    // An empty status stands for no answer from the service. The frame lets the handler receive
    // the result.
    void answer(std::optional<int> status) {
        rig.host().answerPost(status);
        rig.frame();
    }
    Path logPath() { return rig.host().supportFolder() / "errorLog.json"; }
    std::string logText() { return rig.host().files().read(logPath()).value_or("no file"); }
    Json log() { return Json::parse(logText()); }

    Rig rig;
    ReportService service{"https://board.example.org/", "LIST", "SECRETKEY", "SECRETTOKEN"};
    // Declared last and so destroyed first, while the rig it uses is still there.
    std::optional<ErrorHandler> handler;
};

TEST_F(ErrorReports, AreLoggedAtOnceAndWithoutAServiceGoNowhere) {
    service.address.clear();
    launch();
    fail("boom");

    ASSERT_THAT(log(), SizeIs(1));
    EXPECT_THAT(log().begin().key(), MatchesRegex("... Mar  [23] ..:..:00 2026"));
    EXPECT_THAT(log().front().get<std::string>(),
                AllOf(StartsWith("    Quibra error message:\n\n    boom\nstack traceback:\n"),
                      EndsWith("\n\n\n    Affects: v20191202\n    simulator: ios 12.4")));
    EXPECT_THAT(logText(), Not(HasSubstr("SECRET")));
    EXPECT_THAT(rig.host().posts, IsEmpty());
    EXPECT_THAT(rig.host().alerts, IsEmpty());
}

TEST_F(ErrorReports, AreSentAtEveryLaunchUntilTheServiceAcceptsThem) {
    rig.host().files().write(logPath(), R"({"Mon 12:30": "a&b\n"})");
    // No answer and four codes outside the 200s, each of which must leave the report in the log.
    for (const std::optional<int> refusal : {std::optional<int>(), {199}, {302}, {401}, {500}}) {
        launch();
        answer(refusal);
        // Gives a repeated attempt time to show itself. There is none within a launch, as the six
        // posts below are one for each of the six launches.
        rig.wait(6s);
        EXPECT_THAT(log(), SizeIs(1));
    }
    launch();
    answer(201);

    EXPECT_EQ(logText(), "[]");
    // Title and text are percent-encoded, so the & in the text becomes %26 and cannot start a
    // parameter of its own.
    EXPECT_THAT(
        rig.host().posts,
        AllOf(SizeIs(6), Each("https://board.example.org/1/cards?idList=LIST&keepFromSource="
                              "all&key=SECRETKEY&token=SECRETTOKEN&name=Mon%2012%3a30&desc="
                              "a%26b%0a&pos=top")));
}

TEST_F(ErrorReports, OfOneSecondShareATitleAndTheLaterWaitsForItsOwnAnswer) {
    launch();
    fail("earlier");
    fail("later");
    // Accepts the earlier report. The log holds the later text under the same title by now, and
    // that must stay.
    answer(200);
    answer(std::nullopt);
    EXPECT_THAT(log(), SizeIs(1));
    EXPECT_THAT(logText(), HasSubstr("later"));

    rig.wait(1s);
    fail("next");
    EXPECT_THAT(log(), SizeIs(2));
    // Two posts from before, then the new error and with it another try for the later one.
    EXPECT_THAT(rig.host().posts, SizeIs(4));
}

TEST_F(ErrorReports, AreDroppedAtLaunchWhenMoreThanTenOrUnreadable) {
    Json saved;
    for (int i = 0; i < 11; ++i)
        saved[std::to_string(i)] = "text";
    // Broken JSON, a list, an entry that is no text, and eleven entries, one above the limit.
    for (const auto& text : std::vector<std::string>{"{", "[1]", R"({"a": 1})", saved.dump()}) {
        rig.host().files().write(logPath(), text);
        launch();
        EXPECT_THAT(rig.host().posts, IsEmpty()) << text;
    }
    EXPECT_EQ(logText(), "[]");

    // Ten entries are still sent, and these ten are the first posts of the test.
    saved.erase("0");
    rig.host().files().write(logPath(), saved.dump());
    launch();
    EXPECT_THAT(rig.host().posts, SizeIs(10));
}

TEST_F(ErrorReports, ALogThatCannotBeReadIsLeftAsItIs) {
    const std::string unsent = R"({"an earlier error":"its text"})";
    rig.host().files().write(logPath(), unsent);
    rig.host().files().failLook(1);
    launch();
    fail("a later error");
    EXPECT_THAT(rig.host().posts, SizeIs(1));
    answer(201);
    rig.wait(6s);
    // The new error was sent but never written, since saving it would have overwritten reports
    // that could not be read.
    EXPECT_EQ(logText(), unsent);

    launch();
    EXPECT_THAT(rig.host().posts, SizeIs(2));
}

} // namespace
} // namespace quibra
