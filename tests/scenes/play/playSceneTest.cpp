/*
 * Plays small models and follows a run through its wait, its steps, the liquid's rest and its end,
 * with pauses, resets and exits in between. Most tests share a tank that fills at a steady rate,
 * so the levels of a whole run can be worked out and compared one by one. The fixture AtEachMoment
 * repeats the same checks from many frames of a run, since a tap may fall in any phase. Others
 * check that too much liquid ends in an alert from which the run can be restarted or left.
 */
#include "scenes/sceneNames.hpp"
#include "support/pixels.hpp"
#include "support/runs.hpp"

namespace quibra {
namespace {

using namespace testing;

constexpr double stopTime = 40;

// It starts filled, so a run begins with the wait.
ModelDriver fillingTank() {
    // The tank starts at 30 and gains 2 a step, so after 40 steps it holds 30 + 80 = 110.
    return editing({container("tank", 30), pipe("tap", 2).to("tank")},
                   steps(stopTime).withJson("bkgColour", "[1, 1, 0]"));
}

// Lists what shows in the fixed order given here, whatever the layout on the screen.
std::vector<std::string> runControls(ModelDriver& app) {
    std::vector<std::string> shown{"back", "play", "pause", "reset"};
    std::erase_if(shown, [&](const std::string& name) { return !app.shows(name); });
    return shown;
}

// Without waiting out the tap delay, so that it lands on a chosen frame.
void flick(ModelDriver& app, std::string_view control) {
    app.press(app.centreOf(control));
    app.release();
}

// Waits for the end from any point of a run and checks its whole history, so a step lost, repeated
// or carried over from an earlier run shows up.
void expectOneWholeRun(ModelDriver& app) {
    app.waitForEnd();
    std::vector<double> expected;
    // Both ends count: 41 values, from 30 through 32 and 34 up to 110.
    for (int step = 0; step <= stopTime; ++step)
        expected.push_back(30 + 2 * step);
    EXPECT_EQ(app.app().graphManager.graphList().front()->series().values, expected);
    // The liquid is about one particle for each unit in the tank, here 110, give or take 3.
    EXPECT_NEAR(app.engine().fluidInfra().getParticleCount(), expected.back(), 3);
    EXPECT_TRUE(app.runtime().physics.isPaused());
    EXPECT_TRUE(app.shows("40"));
    EXPECT_TRUE(app.shows("play"));
}

TEST(PlayScene, ShowsTheControlsOfEachMomentOfARun) {
    auto app = fillingTank();
    app.element("tap").setUnit("litres");
    app.tap("play");
    // Tapping play saves the model, so the unit set just before is already in the text.
    EXPECT_THAT(app.savedText(), HasSubstr("litres"));
    EXPECT_THAT(app.stage().sampleColor({5, 700}), LooksLike(Color{1, 1, 0}));
    // During the wait there is no way back yet. It appears once the steps have begun.
    EXPECT_THAT(runControls(app), ElementsAre("pause"));
    EXPECT_TRUE(app.shows("initializing..."));

    app.waitForTime(5);
    EXPECT_THAT(runControls(app), ElementsAre("back", "pause"));
    // The label that reads 5 is the clock itself, and not some other text with that number.
    EXPECT_EQ(app.find("5"), app.find("time"));
    app.tap("pause");
    EXPECT_THAT(runControls(app), ElementsAre("back", "play", "reset"));
    app.tap("play");
    EXPECT_THAT(runControls(app), ElementsAre("back", "pause"));
    expectOneWholeRun(app);
    // A finished run offers no reset, because play itself starts over with a new wait.
    EXPECT_THAT(runControls(app), ElementsAre("back", "play"));

    app.tap("play");
    EXPECT_THAT(runControls(app), ElementsAre("pause"));
    EXPECT_TRUE(app.shows("initializing..."));
    expectOneWholeRun(app);
}

TEST(PlayScene, ElementsCanBeSelectedOnlyWhileTheRunGoes) {
    auto app = fillingTank();
    app.tap("play");
    app.tap(app.pointOn("tank"));
    EXPECT_EQ(app.canvas().selected(), &app.element("tank"));
    app.tap("pause");
    app.tap(app.pointOn("tank"));
    // Pausing drops the selection, and a tap on the tank doesn't bring it back.
    EXPECT_EQ(app.canvas().selected(), nullptr);

    app.tap("play");
    app.tap("back");
    app.tap(app.pointOn("tank"));
    EXPECT_EQ(app.canvas().selected(), &app.element("tank"));
}

TEST(PlayScene, IsNotReachedWithAnUnhealthyModel) {
    auto app = editing(
        {auxiliary("a"), element(Kind::Addition, "sum"), auxiliary("b"), connector("a", "sum")});
    app.tap("play");
    EXPECT_EQ(app.toast(), "Can't simulate! The model needs to be fixed.");
    EXPECT_EQ(app.app().scenes.currentSceneName(), sceneNames::editScene);

    // The link from b makes the model healthy, and the run can then be played.
    app.drawConnector("b", "sum");
    app.playToEnd();
    EXPECT_THAT(app.element("sum").runData(), AllOf(SizeIs(102), Each(2)));
}

TEST(PlayScene, OffersARestartAndAWayBackAfterTooManyParticles) {
    auto app = editing({container("tank"), pipe("flood", 1e9).to("tank")});
    // The second round shows that play after the alert starts another run, which ends in an alert
    // of its own.
    for (std::size_t alerts = 1; alerts <= 2; ++alerts) {
        app.tap("play");
        ASSERT_THAT(app.host().alerts, SizeIs(alerts));
        app.host().answerAlert(0);
        app.wait(400ms);
        EXPECT_THAT(runControls(app), ElementsAre("back", "play"));
    }
    app.tap("back");
    EXPECT_EQ(app.app().scenes.currentSceneName(), sceneNames::editScene);
}

// However many tanks, and wherever they stand, the liquid that they start with is known to be too
// much before any of it is poured: the alert comes at once, with no wait and no step.
TEST(PlayScene, TanksThatStartWithTooMuchLiquidRaiseTheAlertAtOnce) {
    struct Case {
        int tanks;
        double each;
        bool stacked;
    };
    // The last two cases pass the room of 50,000 narrowly: 100 x 501 is 50,100, and two tanks at
    // -25,001 come to 50,002, as negative levels count by their size. At the other end, 29 x 1e9
    // doesn't fit in 32 bits and 1e308 fits no built-in integer, so a count that wrapped round
    // could pass for a small one.
    for (const auto& [tanks, each, stacked] :
         {Case{70, 1e6, false}, Case{29, 1e9, false}, Case{30, 1e154, true}, Case{1, 1e308, true},
          Case{100, 501, false}, Case{2, -25'001, true}}) {
        SCOPED_TRACE(testing::Message() << tanks << " x " << each);
        std::vector<Sketch> sketches;
        for (int i = 0; i < tanks; ++i) {
            const auto [row, column] = std::div(i, 10);
            // Stacked tanks share one spot, to show that overlapping doesn't lessen the count.
            const double xF = stacked ? 0 : -0.6 + 0.12 * column;
            const double yF = stacked ? 0 : -0.5 + 0.1 * row;
            sketches.push_back(container("tank " + std::to_string(i), each)
                                   .at(xF, yF)
                                   .sized(0.08, 0.05)
                                   .canGoNegative());
        }
        auto app = editing(sketches);
        app.tap("play");
        ASSERT_THAT(app.host().alerts, SizeIs(1));
        EXPECT_EQ(app.host().alerts.back().title, "Quibra crash!");
        EXPECT_EQ(app.model().timeCount, 0);
        EXPECT_EQ(app.engine().fluidInfra().getParticleCount(), 0);
        app.host().answerAlert(0);
        app.wait(400ms);
        EXPECT_THAT(runControls(app), ElementsAre("back", "play"));
    }
}

// Just as much as there is room for is poured, and the run goes on.
TEST(PlayScene, TanksThatStartWithAsMuchLiquidAsThereIsRoomForRun) {
    auto app = editing(
        {container("a", 25'000.9).withLid(), container("b", -25'000).canGoNegative()}, steps(1));
    app.tap("play");
    EXPECT_TRUE(app.shows("initializing..."));
    EXPECT_EQ(app.engine().fluidInfra().getParticleCount(), 50'000);
    EXPECT_THAT(app.host().alerts, IsEmpty());
}

TEST(PlayScene, ADoubleTapOnBackCarriesNoLiquidIntoTheLibrary) {
    auto app = fillingTank();
    app.playToEnd();
    // The first tap leaves the run and the second, one frame later, leaves the editor, so the
    // liquid must be gone by then.
    flick(app, "back");
    app.frame();
    flick(app, "back");
    ASSERT_TRUE(app.waitForScene(sceneNames::modelLibrary));
    EXPECT_EQ(app.engine().fluidInfra().getParticleCount(), 0);
}

// Frames from the tap on play: the wait takes 120, the 40 steps 80, and the liquid's rest 21.
class AtEachMoment : public TestWithParam<int> {
protected:
    // Moves a fresh run on by the number of frames given as parameter, so that each test body
    // begins at that moment.
    void SetUp() override {
        flick(app, "play");
        for (int frame = 0; frame < GetParam(); ++frame)
            app.frame();
    }

    // Once the run has ended, the same place holds play, which restarts it.
    void pause() {
        // Ended with reset on show means a pause during the liquid's rest, after the last step. At
        // 240 frames the run is over, so the first press starts a new one and a later press pauses
        // that.
        while (app.simulation().state() != RunState::Paused &&
               !(app.simulation().state() == RunState::Ended && app.shows("reset"))) {
            app.press({512, 19});
            app.release();
        }
    }

    ModelDriver app = fillingTank();
};

TEST_P(AtEachMoment, APauseHoldsTheRunAndPlayGoesOn) {
    pause();
    app.wait(200ms);
    const double time = app.model().timeCount;
    app.wait(3s);
    EXPECT_EQ(app.model().timeCount, time);
    EXPECT_TRUE(app.runtime().physics.isPaused());
    EXPECT_THAT(runControls(app), ElementsAre("back", "play", "reset"));
    app.tap("play");
    // The finished series must still be complete, so the pause neither dropped a step nor took one
    // twice.
    expectOneWholeRun(app);
}

TEST_P(AtEachMoment, AQuickPauseAndPlayKeepsThePace) {
    pause();
    flick(app, "play");
    app.wait(200ms);
    app.waitForTime(1);
    const double time = app.model().timeCount;
    app.wait(4 * framePeriod);
    // The 40 steps take 80 frames, so four frames make two steps. A second clock left running by
    // the quick pause would make more. The minimum covers a run that is about to end at 40.
    EXPECT_EQ(app.model().timeCount, std::min(time + 2, stopTime));
    expectOneWholeRun(app);
}

TEST_P(AtEachMoment, ResetStartsOver) {
    pause();
    flick(app, "reset");
    EXPECT_THAT(runControls(app), ElementsAre("pause"));
    // This is still within the wait: the 30 units are poured and the physics runs, but no step has
    // been taken.
    app.wait(1900ms);
    EXPECT_EQ(app.model().timeCount, 0);
    EXPECT_EQ(app.engine().fluidInfra().getParticleCount(), 30);
    EXPECT_FALSE(app.runtime().physics.isPaused());
    expectOneWholeRun(app);
}

TEST_P(AtEachMoment, BackLeavesNothingOfTheRun) {
    // The way back isn't offered during the wait, so the early moments first have to run on until
    // it shows.
    ASSERT_TRUE(app.waitUntil([&] { return app.shows("back"); }));
    flick(app, "back");
    const double time = app.model().timeCount;
    app.wait(3s);
    EXPECT_EQ(app.app().scenes.currentSceneName(), sceneNames::editScene);
    // A step still due from the abandoned run would move the clock on during these three seconds.
    EXPECT_EQ(app.model().timeCount, time);
    EXPECT_EQ(app.engine().fluidInfra().getParticleCount(), 0);
    EXPECT_FALSE(app.runtime().physics.isPaused());
    EXPECT_FALSE(app.shows("time") || app.shows("pause") || app.shows("graph"));
    EXPECT_TRUE(isSound(app));
    app.tap("play");
    expectOneWholeRun(app);
}

// The values crowd round the changes of phase: 117 to 119 come just before the steps begin at 120,
// and 196 to 200 lead up to their end at 120 + 80 = 200. Then 210 falls in the liquid's rest, and
// 240 after the end at 221.
INSTANTIATE_TEST_SUITE_P(PlayScene, AtEachMoment,
                         Values(0, 60, 117, 118, 119, 150, 151, 196, 197, 198, 200, 210, 240));

} // namespace
} // namespace quibra
