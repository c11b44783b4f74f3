// A run of the open model: it steps the numbers and the liquid from the start time to the stop
// time, and tells the play screen and the graphs how it goes.
#pragma once

#include "DUV/quibraEngine/run/runArray.hpp"
#include "platform/core/duration.hpp"
#include "platform/core/signal.hpp"

#include <optional>
#include <string>
#include <variant>
#include <vector>

namespace quibra {

class FrameRateMeter;
class QuibraEngine;
struct Ui;

enum class RunState {
    Idle,         // no run: the edit screen shows
    Preparing,    // after prepare or restart, until the run starts; for good if the model is unwell
    Initializing, // the poured liquid settles
    Running,
    Paused,
    Ended,       // the stop time is reached
    Overwhelmed, // by too many particles; the alert is not answered yet
    Abandoned,   // that alert is answered
};

// The run can only be started again from its beginning.
constexpr bool isOver(RunState state) {
    return state == RunState::Ended || state == RunState::Abandoned;
}

// The timed steps of a run, each taken by the run's clock once its delay (in simulation.cpp) has
// passed since the frame that set it.
enum class RunStep {
    SweepForRestart, // the old liquid goes a moment after a restart
    Refill,          // and the run is prepared and started again once that is done
    Settle,          // the poured liquid has settled, and the steps begin
    MoveLiquid,      // the first half of a step: the pipes and the containers release liquid
    FinishStep,      // the second half: the time advances and every element updates
    EmptyInflows,    // the pipes give up their liquid once the stop time is reached
    LastCount,       // the containers count it
    LastRipples,     // the physics is paused
    Alert,           // the crash alert shows
    SweepForLeave,   // the liquid goes once the play screen has gone
};

// A step that the run's clock takes next, and the frame time that its delay counts from.
struct Cue {
    RunStep step;
    Duration since;
};

// Where a run is: one value, which holds the clock's next step where there is one.
namespace phase {
// A phase in which the clock may have a step cued.
template <RunState shown>
struct Cued {
    static constexpr RunState state = shown;
    std::optional<Cue> next;
};
using Idle = Cued<RunState::Idle>;
// Prepared, until the run starts; a restart's sweep and refill are cued here.
using Preparing = Cued<RunState::Preparing>;
using Settling = Cued<RunState::Initializing>;
// With no next step the chain of steps has stopped, which only a pause lets happen.
using Stepping = Cued<RunState::Running>;
// What a pause holds. Its clock finishes what was cued, but begins no step.
using Going = std::variant<Preparing, Settling, Stepping>;
struct Paused {
    static constexpr RunState state = RunState::Paused;
    Going from;
};
// The stop time is reached and the liquid finds its level.
using Ending = Cued<RunState::Ended>;
// The last values are recorded and the physics is paused.
struct AtRest {
    static constexpr RunState state = RunState::Ended;
};
using Overwhelmed = Cued<RunState::Overwhelmed>;
using Abandoned = Cued<RunState::Abandoned>;
} // namespace phase

using RunPhase =
    std::variant<phase::Idle, phase::Preparing, phase::Settling, phase::Stepping, phase::Paused,
                 phase::Ending, phase::AtRest, phase::Overwhelmed, phase::Abandoned>;

// An operation that makes no sense in the present state does nothing. The run's clock is one
// timer of the frame, which wakes it for its next step, so there is only ever one chain of steps.
class Simulation : public Owner {
public:
    Simulation(const Ui& ui, QuibraEngine& engine, const FrameRateMeter& frameRateMeter,
               std::string organisationSite);

    // For the edit screen's play button: starts the physics and checks the model's health. If that
    // is good, gives every element its first value, pours the liquid and returns true.
    bool prepare();
    // The play screen has shown. The run begins at once, or 2 s later if a tank starts filled.
    void start();
    void pause();
    // Goes on after a pause, and restarts a run that is over.
    void resume();
    // Sweeps the liquid away, and 100 ms later prepares and starts the run again.
    void restart();
    // Ends the run and all that it left pending, hides the value labels and sweeps the liquid away.
    void leave();

    RunState state() const;
    // Paused, or over: the model's elements are not to be selected.
    bool isPaused() const;
    // The run has ended, its last values are recorded and the physics is paused.
    bool isAtRest() const { return std::holds_alternative<phase::AtRest>(phase_); }
    // Every element of the run, each after its inputs. Empty when idle.
    std::vector<Node*> runArray() const;
    // What the graph panel plots: the containers, then the pipes, then the auxiliaries.
    std::vector<Node*> graphed() const;

    Signal<RunState> stateChanged;
    // The lists are new and each run data holds its first value. The start time's point follows.
    Signal<> prepared;
    // The values for this model time can be plotted.
    Signal<double> pointRecorded;
    // The time display is to show this text; or, with nothing, that the run is initializing.
    Signal<std::optional<std::string>> timeChanged;
    // The wait for the liquid is over or was not needed, also if it was paused; and on resuming.
    Signal<> runBegan;

private:
    // Enters a phase of another state, or the same state anew, and tells of it.
    void become(RunPhase phase);
    // Enters a phase of a run that is going, or sets where a paused run goes back to.
    void reach(phase::Going phase);
    // Cues the next step in the present phase.
    void schedule(RunStep step, Duration since);
    // Sets the clock for this step, in place of any other.
    void arm(Cue cue);
    // The clock's tick: takes the step that was cued.
    void takeStep();
    Duration now() const;
    void showTime(double time);
    void dropRun();

    bool initModel();
    void startSimulation();
    void simulate();
    void beginStep();
    void finishStep();
    void endOfSimProtocol();
    void takeLastCount();
    bool quibraCrashCheck() const;
    void quibraCrashWarning();
    void showCrashAlert();
    void abandon();

    const Ui& ui_;
    QuibraEngine& engine_;
    const FrameRateMeter& frameRateMeter_;
    std::string organisationSite_;

    RunPhase phase_;
    Handle<Model> model_;
    RunArray runArray_;
    // The liquid that the tanks start with would not fit in the world, and none was poured.
    bool isOverfull_ = false;
    // The clock's one timer, which ends with the run or with its model.
    Scope clock_;
    // The liquid's upkeep beside the steps (the poured liquid held in, strays cleared at the end),
    // which ends with the run or with its model.
    Scope upkeep_;
    // The crash alert's answer, which ends with the run alone.
    Scope crashAlert_;
    // Hears the end of the model.
    Scope ofModel_;
    Scope culling_;
};

} // namespace quibra
