// A run of the open model: it steps the numbers and the liquid from the start time to the stop
// time, and tells the play screen and the graphs how it goes.
#pragma once

#include "DUV/quibraEngine/run/runArray.hpp"
#include "platform/core/duration.hpp"
#include "platform/core/signal.hpp"

#include <optional>
#include <string>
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

// An operation that makes no sense in the present state does nothing.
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

    RunState state() const { return state_; }
    // The run is paused or over; nothing can be selected meanwhile.
    bool isPaused() const { return state_ == RunState::Paused || isOver(state_); }
    // The run has ended, its last values are recorded and the physics is paused.
    bool isAtRest() const { return isAtRest_; }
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
    void setState(RunState state);
    // Work of this run, which is dropped if the run or its model is gone by then.
    void after(Duration delay, std::function<void()> work);
    void showTime(double time);
    void dropRun();

    bool initModel();
    void startSimulation();
    void simulate();
    void beginStep();
    void finishStep();
    void endOfSimProtocol();
    bool quibraCrashCheck() const;
    void quibraCrashWarning();
    void abandon();

    const Ui& ui_;
    QuibraEngine& engine_;
    const FrameRateMeter& frameRateMeter_;
    std::string organisationSite_;

    RunState state_ = RunState::Idle;
    Handle<Model> model_;
    RunArray runArray_;
    // A half of a step is due, so resuming must not begin a second chain of steps.
    bool isChainAlive_ = false;
    // The state that resuming goes back to.
    RunState pausedFrom_ = RunState::Running;
    bool isAtRest_ = false;
    // The liquid that the tanks start with would not fit in the world, and none was poured.
    bool isOverfull_ = false;
    // The run's delayed work, which ends with the run or with its model.
    Scope pending_;
    // The crash alert's answer, which ends with the run alone.
    Scope crashAlert_;
    // Hears the end of the model.
    Scope ofModel_;
    Scope culling_;
};

} // namespace quibra
