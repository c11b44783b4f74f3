/*
 * Checks in which frame timers fire. A counter goes up on each enterFrame and the callbacks from
 * noteFrame store its value, so after a simulated wait the list tells the frames.
 */
#include "driver/rig.hpp"

#include <gmock/gmock.h>

namespace quibra {
namespace {

using testing::ElementsAre;

class Timing : public testing::Test, public Rig {
protected:
    Timing() {
        runtime().enterFrame.connect(owner, [this] { ++frameNumber; });
    }

    auto noteFrame() {
        return [this] { firedIn.push_back(frameNumber); };
    }

    Timers& timers = runtime().timers;
    // Timers run before enterFrame raises this, so one that fires in the first frame records 1.
    int frameNumber = 1;
    std::vector<int> firedIn;
    Scope owner;
};

TEST_F(Timing, AHundredMillisecondsAreAlwaysSixFrames) {
    for (int round = 0; round < 1000; ++round) {
        const int start = frameNumber;
        timers.after(100ms, owner, noteFrame());
        wait(100ms + framePeriod);
        // The first frame waited for records start, so the sixth records start + 5.
        ASSERT_THAT(std::exchange(firedIn, {}), ElementsAre(start + 5));
    }
}

TEST_F(Timing, ATimerNeverFiresInTheFrameThatMadeIt) {
    host().showAlert({}, {owner, [this](int) {
                              timers.after(0ms, owner, [this] {
                                  noteFrame()();
                                  timers.after(1ms, owner, noteFrame());
                              });
                          }});
    host().answerAlert(0);
    wait(1s);
    EXPECT_THAT(firedIn, ElementsAre(2, 3));
}

// A moment already past fires in the next frame, as 0 ms would.
TEST_F(Timing, ATimerAtAMomentFiresInTheFirstFrameThatReachesIt) {
    const Duration start = timers.now();
    timers.at(start + 100ms, owner, noteFrame());
    timers.at(start - 1s, owner, noteFrame());
    wait(1s);
    EXPECT_THAT(firedIn, ElementsAre(1, 6));
}

TEST_F(Timing, ARepeatingTimerKeepsItsBeatButNeverCatchesUp) {
    // Six frames make 100 ms, so the beats at 25, 50, 75, 100 and 125 ms come due in frames 2, 3,
    // 5, 6 and 8.
    timers.repeat(5, 25ms, owner, noteFrame());
    wait(1s);
    EXPECT_THAT(std::exchange(firedIn, {}), ElementsAre(2, 3, 5, 6, 8));

    frameNumber = 1;
    timers.every(100ms, owner, noteFrame());
    // This one frame spans a hundred beats yet fires once; the next beat is six frames later.
    frame(10s);
    wait(100ms);
    EXPECT_THAT(firedIn, ElementsAre(1, 7));
}

TEST_F(Timing, DueTimersFireEarliestFirstAndThenInTheOrderMade) {
    std::string order;
    for (const auto& [name, delay] : {std::pair{'c', 9ms}, {'a', 2ms}, {'d', 9ms}, {'b', 2ms}})
        timers.after(delay, owner, [&order, letter = name] { order += letter; });
    frame();
    EXPECT_EQ(order, "abcd");
}

TEST_F(Timing, ATimerMayDestroyItsOwnerAndSoEndTheOthersThatAreDue) {
    auto doomed = std::make_unique<Scope>();
    // The vector is read after the owner is gone, so a running callback must outlive its owner,
    // while the other timer due in that frame must not run.
    timers.every(1ms, *doomed, [&, frames = std::vector{7}] {
        doomed.reset();
        firedIn.push_back(frames.front());
    });
    timers.after(1ms, *doomed, noteFrame());
    wait(100ms);
    EXPECT_THAT(firedIn, ElementsAre(7));
}

} // namespace
} // namespace quibra
