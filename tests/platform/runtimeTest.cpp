/*
 * Checks that an error thrown by one callback is caught and reported without keeping the others
 * from running. Two tests arm one callback of each kind for a single owner and run one frame,
 * either with callbacks that throw or after the owner has ended. The others look at ErrorGuard
 * alone, and at how the Rig turns an unexpected error into a failure.
 */
#include "driver/rig.hpp"
#include "platform/display/shapes.hpp"

#include <gmock/gmock.h>

namespace quibra {
namespace {

using testing::ElementsAre;
using testing::HasSubstr;

// Makes one callback of each kind due in the next frame, in the reverse of the frame's order.
void scheduleOneOfEach(Rig& rig, const Owner& owner,
                       const std::function<void(const char*)>& callback) {
    Runtime& runtime = rig.runtime();
    runtime.enterFrame.connect(owner, [=] { callback("frame"); });
    auto& box = rig.stage().root().add<Rect>(Size{10, 10});
    runtime.transitions.to(box, 1ms, {.x = 1}).then(owner, [=] { callback("transition"); });
    runtime.timers.after(1ms, owner, [=] { callback("timer"); });
    rig.host().showAlert({}, {owner, [=](int) { callback("answer"); }});
    // Answering only makes the callback due: it runs in the next frame, and after the touch, which
    // is posted later.
    rig.host().answerAlert(0);
    box.onTouch(owner, [=](const TouchEvent&) {
        callback("touch");
        return true;
    });
    runtime.input.postTouch(0, Phase::Began, {});
}

TEST(Frame, RunsEveryCallbackInOrderThoughEachOfThemThrows) {
    Rig rig;
    // Without this, frame() would itself throw on the first errors, as the last test shows.
    rig.allowErrors();
    Scope owner;
    scheduleOneOfEach(rig, owner, [](const char* kind) { throw std::logic_error(kind); });
    rig.frame();

    std::vector<std::string> messages;
    for (const UnhandledError& error : rig.errors())
        messages.push_back(error.message);
    ASSERT_THAT(messages, ElementsAre("touch", "answer", "timer", "transition", "frame"));
    EXPECT_THAT(rig.errors()[0].stackTrace, HasSubstr("quibra::Runtime::frame()"));
}

TEST(Frame, RunsNothingWhoseOwnerHasEnded) {
    Rig rig;
    Scope owner;
    scheduleOneOfEach(rig, owner, [](const char* kind) { ADD_FAILURE() << kind; });
    // All five are already due by now, yet the end of their owner must still stop them.
    owner.reset();
    rig.frame();
}

TEST(ErrorGuard, AnErrorInItsOwnListenerIsCountedButNotRaised) {
    ErrorGuard guard;
    Scope owner;
    std::vector<std::string> heard;
    guard.unhandledError.connect(owner, [&](const UnhandledError&) {
        guard.run([] { throw std::runtime_error("nested"); });
        throw std::runtime_error("own");
    });
    // Hears each error although the listener before it throws, but hears neither "nested" nor
    // "own": those would otherwise call the listeners again without end.
    guard.unhandledError.connect(
        owner, [&](const UnhandledError& error) { heard.push_back(error.message); });
    guard.run([] { throw 7; });
    guard.run([] { throw std::runtime_error("next"); });
    EXPECT_THAT(heard, ElementsAre("an exception of type int", "next"));
    // Each of the two errors brings "nested" and "own" with it, so 2 times 3 are counted.
    EXPECT_EQ(guard.errorCount(), 6);
}

TEST(Rig, FailsATestInWhichAnUnexpectedErrorIsCaught) {
    Rig rig;
    Scope owner;
    rig.runtime().timers.after(1ms, owner, [] { throw std::logic_error("out of liquid"); });
    EXPECT_THAT([&] { rig.frame(); },
                testing::ThrowsMessage<std::runtime_error>(HasSubstr("out of liquid")));
}

} // namespace
} // namespace quibra
