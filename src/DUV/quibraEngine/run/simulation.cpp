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
constexpr auto settlingTime = 2000ms;
// How long the physics goes on after a run is over.
constexpr auto lastRipples = 300ms;
// Shorter than a frame, so that a timer of this period fires in every frame.
constexpr auto everyFrame = 10ms;

// A device is overwhelmed by more particles than this if its frame rate is below this share.
constexpr int manyParticles = 5000;
constexpr double strugglingFpsRatio = 0.4;

} // namespace

Simulation::Simulation(const Ui& ui, QuibraEngine& engine, const FrameRateMeter& frameRateMeter,
                       std::string organisationSite)
    : ui_(ui), engine_(engine), frameRateMeter_(frameRateMeter),
      organisationSite_(std::move(organisationSite)) {}

bool Simulation::prepare() {
    if (state_ != RunState::Idle && model_)
        return false;
    dropRun();
    ui_.runtime.physics.start();
    if (!engine_.model())
        return false;
    model_ = *engine_.model();
    ofModel_.reset();
    whenGone(*model_, ofModel_, [this] { pending_.reset(); });
    if (!initModel())
        return false;
    setState(RunState::Preparing);
    return true;
}

void Simulation::start() {
    if ((state_ == RunState::Paused ? pausedFrom_ : state_) != RunState::Preparing || !model_)
        return;
    culling_.reset();
    ui_.runtime.timers.every(hop, culling_, [this] { cullParticles(engine_.canvas()); });
    startSimulation();
}

// A step that is half done is finished.
void Simulation::pause() {
    if (state_ != RunState::Preparing && state_ != RunState::Initializing &&
        state_ != RunState::Running)
        return;
    pausedFrom_ = state_;
    ui_.runtime.physics.pause();
    setState(RunState::Paused);
}

void Simulation::resume() {
    if (isOver(state_))
        return restart();
    if (state_ != RunState::Paused || !model_)
        return;
    ui_.runtime.physics.start();
    // A restart that is still under way goes on by itself. The wait for the liquid is cut short.
    if (pausedFrom_ == RunState::Preparing)
        return setState(RunState::Preparing);
    if (pausedFrom_ == RunState::Initializing)
        dropRun();
    setState(RunState::Running);
    simulate();
}

void Simulation::restart() {
    if (state_ == RunState::Idle)
        return;
    dropRun();
    ui_.runtime.physics.start();
    setState(RunState::Preparing);
    // The old liquid is swept away a moment after the restart, and the new one poured once that
    // is done.
    constexpr auto sweepDelay = 50ms;
    constexpr auto refillDelay = 100ms;
    after(sweepDelay, [this] { destroyParticles(engine_.fluidInfra()); });
    after(refillDelay, [this] {
        if (initModel())
            startSimulation();
    });
}

void Simulation::leave() {
    if (state_ == RunState::Idle)
        return;
    dropRun();
    culling_.reset();
    ui_.runtime.physics.start();
    // The liquid stays in view for a moment while the play screen goes.
    constexpr auto sweepDelay = 100ms;
    after(sweepDelay, [this] { destroyParticles(engine_.fluidInfra()); });
    for (Node* node : runArray())
        node->hideValueLabel();
    runArray_ = {};
    setState(RunState::Idle);
}

std::vector<Node*> Simulation::runArray() const {
    return model_ ? runArray_.nodes() : std::vector<Node*>{};
}

std::vector<Node*> Simulation::graphed() const {
    return model_ ? runArray_.graphed() : std::vector<Node*>{};
}

void Simulation::setState(RunState state) {
    const bool begins = state == RunState::Initializing || state == RunState::Running;
    if (!begins)
        engine_.canvas().clearSelected();
    state_ = state;
    stateChanged.emit(state);
}

void Simulation::after(Duration delay, std::function<void()> work) {
    if (model_)
        ui_.runtime.timers.after(delay, pending_, std::move(work));
}

void Simulation::showTime(double time) {
    timeChanged.emit(numberText(time));
}

void Simulation::dropRun() {
    pending_.reset();
    crashAlert_.reset();
    isChainAlive_ = false;
    isAtRest_ = false;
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
    ui_.runtime.timers.repeat(restrainedFrames, everyFrame, pending_, [this] {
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
    // A pause holds the run back, and notes how far it has come.
    const auto reach = [this](RunState state) {
        state_ == RunState::Paused ? void(pausedFrom_ = state) : setState(state);
    };
    const auto begin = [this, reach] {
        reach(RunState::Running);
        simulate();
    };
    const auto startsFilled = [](const Container* tank) { return tank->initValue() != 0; };
    if (std::ranges::none_of(runArray_.containers(), startsFilled))
        return begin();
    reach(RunState::Initializing);
    timeChanged.emit(std::nullopt);
    after(settlingTime, begin);
}

void Simulation::simulate() {
    const bool atStart = model_->timeCount == model_->settings.startTime;
    showTime(atStart ? model_->timeCount : roundHalfUp(model_->timeCount, 2));
    runBegan.emit();
    if (!isChainAlive_)
        beginStep();
}

void Simulation::beginStep() {
    isChainAlive_ = state_ == RunState::Running;
    if (!isChainAlive_)
        return;
    runArray_.moveLiquid();
    after(hop, [this] { finishStep(); });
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
    after(hop, [this] { beginStep(); });
}

void Simulation::endOfSimProtocol() {
    // A pause during the last step must not freeze the liquid before it has found its level.
    ui_.runtime.physics.start();
    setState(RunState::Ended);
    const auto clearStrays = [this] {
        clearAllButContainers(engine_.fluidInfra(), runArray_.containers());
    };
    // The pipes give up their liquid in the next frame, and the containers count it once it has
    // had a few frames to land. Strays are then cleared for a while longer.
    constexpr auto inflowsEmptied = 10ms;
    constexpr auto lastCount = 50ms;
    constexpr int strayClearings = 20;
    after(inflowsEmptied, [this] { runArray_.emptyInflows(); });
    after(lastCount, [this, clearStrays] {
        clearStrays();
        runArray_.takeLastCount();
        pointRecorded.emit(model_->timeCount);
        ui_.runtime.timers.repeat(strayClearings, everyFrame, pending_, clearStrays);
        after(lastRipples, [this] {
            ui_.runtime.physics.pause();
            isAtRest_ = true;
        });
    });
}

bool Simulation::quibraCrashCheck() const {
    const bool isStruggling = frameRateMeter_.fpsRatio().value_or(1) < strugglingFpsRatio;
    return ui_.runtime.physics.wasRefused() ||
           (isStruggling && engine_.fluidInfra().getParticleCount() > manyParticles);
}

void Simulation::quibraCrashWarning() {
    ui_.runtime.physics.pause();
    setState(RunState::Overwhelmed);
    // The paused liquid is shown for a moment before the alert covers it.
    constexpr auto alertDelay = 50ms;
    after(alertDelay, [this] {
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
    });
}

void Simulation::abandon() {
    destroyParticles(engine_.fluidInfra());
    ui_.runtime.physics.start();
    after(lastRipples, [this] { ui_.runtime.physics.pause(); });
    setState(RunState::Abandoned);
}

} // namespace quibra
