/*
 * Steps a simulation through its run states and checks the recorded data, the particle count, the
 * signals and the alerts after each disturbance. A test builds a model on the edit screen, starts
 * the run, lets a counted number of frames or milliseconds pass, and then pauses, resumes,
 * restarts, leaves or deletes the model. A filled tank first brings a wait of about two seconds,
 * and after it a step takes two frames, so the frame numbers below pick out exact moments. Signal
 * listeners are tied to a Scope.
 */
#include "DUV/quibraEngine/elements/container/container.hpp"
#include "support/runs.hpp"

namespace quibra {
namespace {

using testing::ElementsAre;
using testing::IsEmpty;
using testing::SizeIs;

// Nothing flows out, so after n steps the bath holds its amount plus 2n: bath(50) ends a run of
// four steps at 58.
std::vector<Sketch> bath(double amount) {
    return {container("bath", amount), pipe("tap", 2).to("bath")};
}

int particles(ModelDriver& app) {
    return app.engine().fluidInfra().getParticleCount();
}

TEST(Simulation, TellsOfEveryTimeAndPlotsEachOnce) {
    auto app = editing({auxiliary("rate"), pipe("tap").to("bath"), container("bath"),
                        element(Kind::Step, "step"), connector("rate", "tap")},
                       steps(3).with("_startTime", 0.125));
    Simulation& simulation = app.simulation();
    Scope listening;
    std::vector<std::string> texts;
    std::vector<double> points;
    simulation.timeChanged.connect(listening, [&](auto text) { texts.push_back(text.value()); });
    simulation.pointRecorded.connect(listening, [&](double time) { points.push_back(time); });
    runToEnd(app);
    // The start time is shown in full, while later ones are rounded to hundredths, with 1.125
    // going up to 1.13. The recorded points keep the exact values.
    EXPECT_THAT(texts, ElementsAre("0.125", "1.13", "2.13", "3.13"));
    EXPECT_THAT(points, ElementsAre(0.125, 1.125, 2.125, 3.125));
    // The graphed elements come as container, pipe and auxiliary, which is not the order of the
    // records. The step element is left out, though it gathers run data as well.
    EXPECT_THAT(simulation.graphed(),
                ElementsAre(&app.element("bath"), &app.element("tap"), &app.element("rate")));
    // Five entries are the start, three steps and the last count once more. That repeat adds no
    // fifth point to the plot.
    EXPECT_THAT(app.element("step").runData(), SizeIs(5));
    EXPECT_TRUE(app.editSession().isRunPaused());
    EXPECT_TRUE(app.runtime().physics.isPaused());
}

TEST(Simulation, WaitsForLiquidToSettleOnlyWhereATankStartsFilled) {
    auto empty = editing(bath(0));
    EXPECT_EQ(startRun(empty).state(), RunState::Running);

    // An amount of -5 brings on the wait as 50 would, so it is not only a positive amount that
    // counts as filled. The two checks, at 1950 and 2050 ms, close in on its end.
    auto app = editing(bath(-5));
    Simulation& simulation = startRun(app);
    app.wait(1950ms);
    EXPECT_EQ(simulation.state(), RunState::Initializing);
    app.wait(100ms);
    EXPECT_EQ(simulation.state(), RunState::Running);
}

TEST(Simulation, EndsWhereTheTimeIsTooGreatToAdvance) {
    // Doubles near 1e17 lie 16 apart, so adding 1 gives the same time again. The run ends after
    // its first step.
    auto app = editing(bath(0), steps(1e17 + 64).with("_startTime", 1e17));
    runToEnd(app);
    EXPECT_THAT(app.element("bath").runData(), ElementsAre(0, 2, 2));
}

TEST(Simulation, RefusesAnUnhealthyModel) {
    auto app = editing({container("bath", 50), element(Kind::Addition, "lonely")});
    EXPECT_FALSE(app.simulation().prepare());
    EXPECT_EQ(app.simulation().state(), RunState::Idle);
    // The refusal comes before any liquid is poured, although the bath asks for 50.
    EXPECT_EQ(particles(app), 0);
}

TEST(Simulation, APauseThatOutlastsTheWaitLeavesTheRunAtItsStart) {
    auto app = editing(bath(50));
    Simulation& simulation = startRun(app);
    simulation.pause();
    app.wait(3s);
    EXPECT_EQ(simulation.state(), RunState::Paused);
    EXPECT_EQ(app.model().timeCount, 0);
    simulation.resume();
    // Ten frames make five steps only if the run starts right after the resume. Had the wait begun
    // afresh, the count would still be 0.
    app.wait(10 * framePeriod);
    EXPECT_EQ(app.model().timeCount, 5);
}

// The moments: in the wait, at its end, in either half of a step, and all through the run's end.
TEST(Simulation, OnlyOneChainOfStepsRunsWhateverIsDoneWhen) {
    const std::map<std::string, std::function<void(ModelDriver&, Simulation&)>> actions{
        {"pause and resume",
         [](ModelDriver&, Simulation& run) {
             run.pause();
             run.resume();
         }},
        {"a long pause",
         [](ModelDriver& app, Simulation& run) {
             run.pause();
             app.wait(100ms);
             run.resume();
         }},
        {"restart", [](ModelDriver&, Simulation& run) { run.restart(); }},
        {"pause a restart",
         [](ModelDriver& app, Simulation& run) {
             run.restart();
             run.pause();
             app.wait(200ms);
             run.resume();
         }},
        {"leave and play again",
         [](ModelDriver& app, Simulation& run) {
             run.leave();
             startRun(app);
         }},
    };
    // One app serves every case, so the leave() at the foot of the loop has to bring it back to a
    // state from which startRun works again.
    auto app = editing(bath(50), steps(4));
    for (const auto& [name, act] : actions) {
        for (const int frames : {1, 119, 120, 121, 122, 123, 126, 127, 128, 129, 131, 140, 160}) {
            SCOPED_TRACE(name + " after frame " + std::to_string(frames));
            Simulation& simulation = startRun(app);
            app.wait(frames * framePeriod);
            act(app, simulation);

            Scope listening;
            std::optional<Duration> lastStep;
            // Steps are two frames apart, and a second chain would record points in between, so a
            // gap of 1.5 frames or less gives it away. The first point has no predecessor and is
            // measured from 0.
            simulation.pointRecorded.connect(listening, [&](double) {
                const Duration now = app.runtime().clock.elapsed();
                EXPECT_GT(now - lastStep.value_or(0ms), 1.5 * framePeriod);
                lastStep = now;
                EXPECT_FALSE(app.runtime().physics.isPaused());
            });
            app.waitForEnd();
            // This is longer than the wait for the liquid, so a start left pending by the action
            // would show up in the data or the particles.
            app.wait(2500ms);
            EXPECT_THAT(app.element("bath").runData(), ElementsAre(50, 52, 54, 56, 58, 58));
            EXPECT_EQ(particles(app), 58);
            simulation.leave();
        }
    }
}

// Paused and played again at once, in either half of a step, the run goes on as if it had not
// been: the half that was under way is not done twice.
TEST(Simulation, APauseAndPlayAtOnceLeaveTheLiquidAsItWas) {
    // An empty pausedAt equals no frame number, so the same function also gives the undisturbed
    // run to compare with.
    const auto particlesEachFrame = [](std::optional<int> pausedAt) {
        auto app = editing(bath(50), steps(4));
        Simulation& simulation = startRun(app);
        std::vector<int> counts;
        for (int frame = 1; frame <= 140; ++frame) {
            app.frame();
            if (frame == pausedAt) {
                simulation.pause();
                simulation.resume();
            }
            counts.push_back(particles(app));
        }
        return counts;
    };
    const std::vector<int> unpaused = particlesEachFrame(std::nullopt);
    for (const int frame : {120, 121, 122, 125, 126})
        EXPECT_EQ(particlesEachFrame(frame), unpaused) << "paused after frame " << frame;
}

TEST(Simulation, LeavingEndsAllThatWasPending) {
    auto app = editing(bath(50), steps(4));
    for (const int frames : {1, 123, 129}) {
        Simulation& simulation = startRun(app);
        app.wait(frames * framePeriod);
        simulation.leave();
        // This is a copy, so anything recorded after the run was left would make the two differ.
        const std::vector<double> recorded = app.element("bath").runData();
        app.wait(3s);
        EXPECT_EQ(app.element("bath").runData(), recorded);
        EXPECT_EQ(particles(app), 0);
        EXPECT_FALSE(app.runtime().physics.isPaused());
        EXPECT_FALSE(app.editSession().isRunPaused());
        EXPECT_FALSE(app.shows("2")) << "the tap's value label";
    }
}

TEST(Simulation, SurvivesTheLossOfItsModel) {
    auto app = editing(bath(0));
    Simulation& simulation = startRun(app);
    app.waitForTime(3);
    app.engine().deleteModel();
    app.wait(1s);
    // The graphed list holds pointers to elements, so it has to be emptied when the model that
    // owns them goes.
    EXPECT_THAT(simulation.graphed(), IsEmpty());
    simulation.restart();
    simulation.leave();
    EXPECT_EQ(app.runtime().guard.errorCount(), 0);
}

TEST(Simulation, TakesNoStepOnceItsModelIsGone) {
    auto app = editing(bath(0));
    Simulation& simulation = startRun(app);
    app.waitForTime(1);
    app.frame(); // into the second half of a step
    app.engine().deleteModel();
    // Connected after the deletion, so only times announced without a model are counted.
    Scope listening;
    int shown = 0;
    simulation.timeChanged.connect(listening, [&](auto) { ++shown; });
    app.wait(1s);
    EXPECT_EQ(shown, 0);
    EXPECT_EQ(particles(app), 0);
}

TEST(Simulation, RefusedParticlesRaiseTheAlertAndTheRunCanOnlyStartOver) {
    DriverOptions options;
    options.settings.web.organisationSite = "https://example.org";
    // The product of 1e200 and 1e201 is beyond the largest double and becomes infinity, so the
    // very first step asks for more than can be poured.
    auto app = editing({container("sea", 0), pipe("flood").to("sea"), auxiliary("big", 1e200),
                        auxiliary("bigger", 1e201), element(Kind::Multiplication, "infinite"),
                        connector("big", "infinite"), connector("bigger", "infinite"),
                        connector("infinite", "flood")},
                       {}, options);
    Simulation& simulation = startRun(app);
    ASSERT_TRUE(app.waitUntil([&] { return !app.host().alerts.empty(); }, 200ms));
    EXPECT_EQ(app.host().alerts.back().title, "Quibra crash!");
    EXPECT_EQ(app.model().timeCount, 1);

    app.host().answerAlert(1);
    app.wait(400ms);
    EXPECT_THAT(app.host().openedUrls, ElementsAre("https://example.org"));
    EXPECT_EQ(simulation.state(), RunState::Abandoned);
    EXPECT_EQ(particles(app), 0);

    // With big at 0 the flow is 0 * 1e201 = 0. The run that resume starts can then reach its end,
    // and the list of alerts still holds only the first.
    app.element("big").setInitValue(0);
    simulation.resume();
    app.waitForEnd();
    EXPECT_THAT(app.host().alerts, SizeIs(1));
}

TEST(Simulation, ManyParticlesRaiseTheAlertOnlyOnAStrugglingDevice) {
    struct Case {
        double amount;
        Duration frameTime;
        RunState outcome;
    };
    // It takes both more than 5000 particles and slow frames: 5000 at 50 ms and 5001 at 40 ms each
    // run on. Sixty frames last at least 2.4 s, which is past the wait.
    for (const auto& [amount, frameTime, outcome] :
         {Case{5001, 50ms, RunState::Overwhelmed}, Case{5000, 50ms, RunState::Running},
          Case{5001, 40ms, RunState::Running}}) {
        auto app = editing({container("tank", amount).withLid()});
        Simulation& simulation = startRun(app);
        for (int frame = 0; frame < 60; ++frame)
            app.frame(frameTime);
        EXPECT_EQ(simulation.state(), outcome) << amount;
    }
}

} // namespace
} // namespace quibra
