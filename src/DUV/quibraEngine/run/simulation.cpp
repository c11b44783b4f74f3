#include "DUV/quibraEngine/run/simulation.hpp"

#include "DUV/quibraEngine/elements/container/container.hpp"
#include "DUV/quibraEngine/quibraEngine.hpp"
#include "DUV/quibraEngine/run/sweeps.hpp"
#include "modules/frameRateMeter.hpp"
#include "modules/ui.hpp"
#include "platform/core/numbers.hpp"

namespace quibra {
namespace {

// Lets one step of the physics pass.
constexpr auto hop = 1ms;
// Shorter than a frame, so that a timer of this period fires in every frame.
constexpr auto everyFrame = 10ms;

// How long after the frame that cued it the clock takes each step.
constexpr Duration delayOf(RunStep step) {
    switch (step) {
    case RunStep::SweepForRestart:
        return 50ms;
    case RunStep::Refill: // from the restart, as the sweep
        return 100ms;
    case RunStep::Settle:
        return 2000ms;
    case RunStep::MoveLiquid:
    case RunStep::FinishStep:
        return hop;
    // From the end of the run, both: the pipes give up their liquid in the next frame, and the
    // containers count it once it has had a few frames to land.
    case RunStep::EmptyInflows:
        return 10ms;
    case RunStep::LastCount:
        return 50ms;
    // How long the physics goes on after a run is over.
    case RunStep::LastRipples:
        return 300ms;
    // The paused liquid is shown for a moment before the alert covers it.
    case RunStep::Alert:
        return 50ms;
    // The liquid stays in view for a moment while the play screen goes.
    case RunStep::SweepForLeave:
        return 100ms;
    }
    return 0ms;
}

// A device is overwhelmed by more particles than this if its frame rate is below this share.
constexpr int manyParticles = 5000;
constexpr double strugglingFpsRatio = 0.4;

template <class Phase>
constexpr bool isGoing =
    std::is_same_v<Phase, phase::Preparing> || std::is_same_v<Phase, phase::Settling> ||
    std::is_same_v<Phase, phase::Stepping>;

// The step that the phase has cued, or that the phase it is paused in has.
std::optional<Cue>* cueOf(RunPhase& phase) {
    if (auto* paused = std::get_if<phase::Paused>(&phase))
        return std::visit([](auto& from) { return &from.next; }, paused->from);
    return std::visit(
        [](auto& present) -> std::optional<Cue>* {
            if constexpr (requires { present.next; })
                return &present.next;
            else
                return nullptr;
        },
        phase);
}

std::optional<phase::Going> goingOf(const RunPhase& phase) {
    return std::visit(
        [](const auto& present) -> std::optional<phase::Going> {
            if constexpr (isGoing<std::decay_t<decltype(present)>>)
                return present;
            else
                return std::nullopt;
        },
        phase);
}

RunPhase phaseOf(phase::Going going) {
    return std::visit([](auto present) -> RunPhase { return present; }, going);
}

RunState stateOf(const RunPhase& phase) {
    return std::visit([](const auto& present) { return std::decay_t<decltype(present)>::state; },
                      phase);
}

} // namespace

Simulation::Simulation(const Ui& ui, QuibraEngine& engine, const FrameRateMeter& frameRateMeter,
                       std::string organisationSite)
    : ui_(ui), engine_(engine), frameRateMeter_(frameRateMeter),
      organisationSite_(std::move(organisationSite)) {}

bool Simulation::prepare() {
    if (state() != RunState::Idle && model_)
        return false;
    dropRun();
    ui_.runtime.physics.start();
    if (!engine_.model())
        return false;
    model_ = *engine_.model();
    ofModel_.reset();
    whenGone(*model_, ofModel_, [this] {
        clock_.reset();
        upkeep_.reset();
    });
    if (!initModel())
        return false;
    become(phase::Preparing{});
    return true;
}

void Simulation::start() {
    const auto* paused = std::get_if<phase::Paused>(&phase_);
    const bool isPrepared = paused ? std::holds_alternative<phase::Preparing>(paused->from)
                                   : std::holds_alternative<phase::Preparing>(phase_);
    if (!isPrepared || !model_)
        return;
    culling_.reset();
    ui_.runtime.timers.every(hop, culling_, [this] { cullParticles(engine_.canvas()); });
    startSimulation();
}

// A step that is half done is finished.
void Simulation::pause() {
    std::optional<phase::Going> going = goingOf(phase_);
    if (!going)
        return;
    ui_.runtime.physics.pause();
    become(phase::Paused{*going});
}

void Simulation::resume() {
    if (isOver(state()))
        return restart();
    const auto* paused = std::get_if<phase::Paused>(&phase_);
    if (!paused || !model_)
        return;
    ui_.runtime.physics.start();
    // A restart that is still under way goes on by itself, and so does a step that was cued. The
    // wait for the liquid is cut short.
    if (std::holds_alternative<phase::Preparing>(paused->from))
        return become(phaseOf(paused->from));
    if (std::holds_alternative<phase::Settling>(paused->from)) {
        dropRun();
        become(phase::Stepping{});
    } else {
        become(phaseOf(paused->from));
    }
    simulate();
}

void Simulation::restart() {
    if (state() == RunState::Idle)
        return;
    dropRun();
    ui_.runtime.physics.start();
    become(phase::Preparing{});
    schedule(RunStep::SweepForRestart, now());
}

void Simulation::leave() {
    if (state() == RunState::Idle)
        return;
    dropRun();
    culling_.reset();
    ui_.runtime.physics.start();
    const Cue sweep{RunStep::SweepForLeave, now()};
    arm(sweep);
    for (Node* node : runArray())
        node->hideValueLabel();
    runArray_ = {};
    become(phase::Idle{sweep});
}

RunState Simulation::state() const {
    return stateOf(phase_);
}

bool Simulation::isPaused() const {
    const RunState present = state();
    return present == RunState::Paused || isOver(present);
}

std::vector<Node*> Simulation::runArray() const {
    return model_ ? runArray_.nodes() : std::vector<Node*>{};
}

std::vector<Node*> Simulation::graphed() const {
    return model_ ? runArray_.graphed() : std::vector<Node*>{};
}

void Simulation::become(RunPhase phase) {
    const RunState state = stateOf(phase);
    const bool begins = state == RunState::Initializing || state == RunState::Running;
    if (!begins)
        engine_.canvas().clearSelected();
    phase_ = phase;
    stateChanged.emit(state);
}

void Simulation::reach(phase::Going phase) {
    if (auto* paused = std::get_if<phase::Paused>(&phase_))
        paused->from = phase;
    else
        become(phaseOf(phase));
}

void Simulation::schedule(RunStep step, Duration since) {
    const Cue next{step, since};
    if (std::optional<Cue>* cued = cueOf(phase_))
        *cued = next;
    arm(next);
}

void Simulation::arm(Cue cue) {
    clock_.reset();
    if (model_)
        ui_.runtime.timers.at(cue.since + delayOf(cue.step), clock_, [this] { takeStep(); });
}

void Simulation::takeStep() {
    std::optional<Cue>* cued = cueOf(phase_);
    if (!cued || !*cued)
        return;
    const Cue cue = **cued;
    cued->reset();
    switch (cue.step) {
    case RunStep::SweepForRestart:
        destroyParticles(engine_.fluidInfra());
        return schedule(RunStep::Refill, cue.since);
    case RunStep::Refill:
        if (initModel())
            startSimulation();
        return;
    case RunStep::Settle:
        reach(phase::Stepping{});
        return simulate();
    case RunStep::MoveLiquid:
        return beginStep();
    case RunStep::FinishStep:
        return finishStep();
    case RunStep::EmptyInflows:
        runArray_.emptyInflows();
        return schedule(RunStep::LastCount, cue.since);
    case RunStep::LastCount:
        return takeLastCount();
    case RunStep::LastRipples:
        ui_.runtime.physics.pause();
        if (std::holds_alternative<phase::Ending>(phase_))
            phase_ = phase::AtRest{};
        return;
    case RunStep::Alert:
        return showCrashAlert();
    case RunStep::SweepForLeave:
        return destroyParticles(engine_.fluidInfra());
    }
}

Duration Simulation::now() const {
    return ui_.runtime.timers.now();
}

void Simulation::showTime(double time) {
    timeChanged.emit(numberText(time));
}

void Simulation::dropRun() {
    clock_.reset();
    upkeep_.reset();
    crashAlert_.reset();
    if (std::optional<Cue>* cued = cueOf(phase_))
        cued->reset();
    if (std::holds_alternative<phase::AtRest>(phase_))
        phase_ = phase::Ending{};
}

bool Simulation::initModel() {
    if (!engine_.checkHealth())
        return false;
    destroyParticles(engine_.fluidInfra());
    ui_.runtime.physics.clearRefusal();
    model_->timeCount = model_->settings.startTime;
    runArray_ = RunArray(*model_);
    runArray_.initialize();
    isOverfull_ = !runArray_.pour(ui_.runtime.physics.room());
    // How many frames the poured liquid is held in while it settles.
    constexpr int restrainedFrames = 30;
    ui_.runtime.timers.repeat(restrainedFrames, everyFrame, upkeep_, [this] {
        for (Container* container : runArray_.containers()) {
            if (container->initValue() != 0)
                container->liquid().restrain(container->value());
        }
    });
    prepared.emit();
    pointRecorded.emit(model_->timeCount);
    return true;
}

void Simulation::startSimulation() {
    // Nothing was poured, so there is nothing to wait for.
    if (isOverfull_) {
        showTime(model_->timeCount);
        runBegan.emit();
        return quibraCrashWarning();
    }
    const auto startsFilled = [](const Container* tank) { return tank->initValue() != 0; };
    if (std::ranges::none_of(runArray_.containers(), startsFilled)) {
        reach(phase::Stepping{});
        return simulate();
    }
    reach(phase::Settling{});
    timeChanged.emit(std::nullopt);
    schedule(RunStep::Settle, now());
}

void Simulation::simulate() {
    const bool atStart = model_->timeCount == model_->settings.startTime;
    showTime(atStart ? model_->timeCount : roundHalfUp(model_->timeCount, 2));
    runBegan.emit();
    const std::optional<Cue>* cued = cueOf(phase_);
    if (!cued || !*cued)
        beginStep();
}

// A paused run begins no step, and its chain of steps ends here.
void Simulation::beginStep() {
    if (!std::holds_alternative<phase::Stepping>(phase_))
        return;
    runArray_.moveLiquid();
    schedule(RunStep::FinishStep, now());
}

void Simulation::finishStep() {
    const double time = model_->timeCount += timeStep;
    runArray_.finishStep();
    showTime(roundHalfUp(time, 2));
    // A time so great that a step is lost in its rounding would never reach the stop time.
    if (time >= model_->settings.stopTime || time + timeStep == time)
        return endOfSimProtocol();
    if (quibraCrashCheck())
        return quibraCrashWarning();
    pointRecorded.emit(time);
    schedule(RunStep::MoveLiquid, now());
}

void Simulation::endOfSimProtocol() {
    // A pause during the last step must not freeze the liquid before it has found its level.
    ui_.runtime.physics.start();
    become(phase::Ending{});
    schedule(RunStep::EmptyInflows, now());
}

// Strays are cleared now and for a while longer.
void Simulation::takeLastCount() {
    const auto clearStrays = [this] {
        clearAllButContainers(engine_.fluidInfra(), runArray_.containers());
    };
    constexpr int strayClearings = 20;
    clearStrays();
    runArray_.takeLastCount();
    pointRecorded.emit(model_->timeCount);
    ui_.runtime.timers.repeat(strayClearings, everyFrame, upkeep_, clearStrays);
    schedule(RunStep::LastRipples, now());
}

bool Simulation::quibraCrashCheck() const {
    const bool isStruggling = frameRateMeter_.fpsRatio().value_or(1) < strugglingFpsRatio;
    return ui_.runtime.physics.wasRefused() ||
           (isStruggling && engine_.fluidInfra().getParticleCount() > manyParticles);
}

void Simulation::quibraCrashWarning() {
    ui_.runtime.physics.pause();
    become(phase::Overwhelmed{});
    schedule(RunStep::Alert, now());
}

void Simulation::showCrashAlert() {
    const Alert alert{"Quibra crash!",
                      "Looks like there were too many particles being generated at once - way "
                      "more than this device can handle. Try adjusting the values in the model "
                      "to avoid this.",
                      {"OK", "Learn More"}};
    enum Button { Ok, LearnMore };
    const auto answered = [this](int button) {
        if (button == LearnMore)
            ui_.runtime.host.openUrl(organisationSite_);
        abandon();
    };
    ui_.runtime.host.showAlert(alert, {crashAlert_, answered});
}

void Simulation::abandon() {
    destroyParticles(engine_.fluidInfra());
    ui_.runtime.physics.start();
    const Cue lastRipples{RunStep::LastRipples, now()};
    arm(lastRipples);
    become(phase::Abandoned{lastRipples});
}

} // namespace quibra
