/*
 * Checks that whenGone calls back those listeners that still live when their target ends, be it by
 * endLife, a reset or destruction. An owner that has ended tells nobody again, whereas a scope can
 * be reset repeatedly and tells, each time, what was registered since the last reset.
 */
#include "platform/core/lifetime.hpp"

#include <gmock/gmock.h>

#include <string>
#include <vector>

namespace quibra {
namespace {

using testing::ElementsAre;

// Ends as a removed element or display object does, with its memory kept.
class Thing : public Owner {
public:
    void end() { endLife(); }
};

class WhenGone : public testing::Test {
protected:
    auto note(const std::string& name) {
        return [this, name] { heard.push_back(name); };
    }

    std::vector<std::string> heard;
    Scope listener;
};

TEST_F(WhenGone, TellsTheListenersThatStillLiveOnceAndInTheOrderMade) {
    Thing target;
    Scope endsFirst;
    whenGone(target, listener, note("first"));
    whenGone(target, endsFirst, note("ended first"));
    whenGone(target, listener, note("second"));
    endsFirst.reset();
    target.end();
    target.end();
    whenGone(target, listener, note("too late"));
    EXPECT_THAT(heard, ElementsAre("first", "second"));
}

TEST_F(WhenGone, AScopeTellsAtEachResetThoseThatCameBeforeIt) {
    Scope target;
    const Handle<Scope> handle = target;
    whenGone(target, listener, [&] {
        heard.push_back(handle ? "still there" : "found empty");
        // Registered while the target is being reset, this waits for the next reset instead of
        // being called in the same round.
        whenGone(target, listener, note("next time"));
    });
    target.reset();
    EXPECT_THAT(heard, ElementsAre("found empty"));
    target.reset();
    EXPECT_THAT(heard, ElementsAre("found empty", "next time"));
}

TEST_F(WhenGone, ATargetThatIsDestroyedTellsToo) {
    auto target = std::make_unique<Scope>();
    whenGone(*target, listener, note("destroyed"));
    target.reset();
    EXPECT_THAT(heard, ElementsAre("destroyed"));
}

TEST_F(WhenGone, ACallbackMayEndItsOwnListenerTheOthersAndItsTarget) {
    auto target = std::make_unique<Scope>();
    auto doomed = std::make_unique<Scope>();
    whenGone(*target, *doomed, [&] {
        doomed.reset();
        heard.push_back("destroys its own listener");
    });
    whenGone(*target, *doomed, note("destroyed with it"));
    // Here target.reset() destroys the scope whose own reset is still running, so that reset must
    // not touch the scope after the callback returns. Resetting the listener also silences the
    // last note, which was registered with it.
    whenGone(*target, listener, [&] {
        listener.reset();
        target.reset();
        heard.push_back("resets its own listener and destroys the target");
    });
    whenGone(*target, listener, note("reset with it"));
    target->reset();
    EXPECT_FALSE(target);
    EXPECT_THAT(heard, ElementsAre("destroys its own listener",
                                   "resets its own listener and destroys the target"));
}

} // namespace
} // namespace quibra
