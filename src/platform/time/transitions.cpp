/*
 * Moves display objects, or feeds a progress value to a callback, linearly over time. beginFrame()
 * only adds the frame's time to the unpaused states; advance() then starts, steps and completes
 * what is due, and drops what is over. states_ owns each State, while handles hold weak pointers
 * and byObject_ raw ones, so an entry must leave byObject_ before its State dies. Cancelling
 * merely sets isOver, which lets a callback cancel in the middle of advance().
 */
#include "platform/time/transitions.hpp"

#include "platform/core/signal.hpp"
#include "platform/display/displayObject.hpp"

#include <array>
#include <cmath>
#include <utility>

namespace quibra {
namespace {

// valuesOf() and targetsOf() list their values by position, so they must keep this order.
enum Property { X, Y, XScale, YScale, Rotation, Alpha, PropertyCount };
using Values = std::array<double, PropertyCount>;
using Targets = std::array<std::optional<double>, PropertyCount>;

Values valuesOf(const DisplayObject& object) {
    return {object.x(),       object.y(),        object.scale().x,
            object.scale().y, object.rotation(), object.alpha()};
}

void assign(DisplayObject& object, const Values& values) {
    object.setPosition({values[X], values[Y]});
    object.setScale({values[XScale], values[YScale]});
    object.setRotation(values[Rotation]);
    object.setAlpha(values[Alpha]);
}

Targets targetsOf(const Pose& pose) {
    // An axis's own scale wins over the common one: scale 5 with xScale 2 gives 2 across and 5
    // down.
    const auto xScale = pose.xScale ? pose.xScale : pose.scale;
    const auto yScale = pose.yScale ? pose.yScale : pose.scale;
    return {pose.x, pose.y, xScale, yScale, pose.rotation, pose.alpha};
}

} // namespace

struct Transition::State {
    bool isActive() const { return !isOver && owner; }
    bool isRunning() const { return isActive() && !isPaused; }
    bool isAtEnd() const { return hasReached(elapsed, delay + time); }

    void step() const {
        // With a delay of 100 ms and a time of 200 ms, 150 ms elapsed give 0.25. A zero time never
        // divides: advance() steps nothing before its delay is over, and that moment is then also
        // the end.
        const double progress = isAtEnd() ? 1 : std::max(0.0, (elapsed - delay) / time);
        if (!object)
            return onStep(progress);
        // Reads the object afresh, so that properties without a target keep what others have set
        // since the last step.
        Values values = valuesOf(*object);
        for (std::size_t property = 0; property < values.size(); ++property) {
            if (to[property])
                values[property] = std::lerp(from[property], *to[property], progress);
        }
        assign(*object, values);
    }

    Watch owner;
    Duration time{};
    // It either moves an object, which is then its owner, or calls back at each step.
    DisplayObject* object = nullptr;
    Values from{};
    Targets to{};
    std::function<void(double)> onStep;

    Duration delay{};
    Duration elapsed{};
    bool hasStarted = false;
    bool isPaused = false;
    bool isOver = false;
    Signal<> completed;
};

Transition Transition::delayedBy(Duration delay) {
    if (const auto state = state_.lock())
        state->delay += delay;
    return *this;
}

Transition Transition::then(const Owner& owner, std::function<void()> completion) {
    if (const auto state = state_.lock())
        state->completed.connect(owner, std::move(completion));
    return *this;
}

void Transition::pause() {
    if (const auto state = state_.lock())
        state->isPaused = true;
}

void Transition::resume() {
    if (const auto state = state_.lock())
        state->isPaused = false;
}

void Transition::cancel() {
    if (const auto state = state_.lock())
        state->isOver = true;
}

bool Transition::isActive() const {
    const auto state = state_.lock();
    return state && state->isActive();
}

Transitions::Transitions(ErrorGuard& guard) : guard_(guard) {}

Transition Transitions::to(DisplayObject& object, Duration time, const Pose& target) {
    const auto& state = states_.emplace_back(std::make_shared<State>(
        State{.owner = object.watch(), .time = time, .object = &object, .to = targetsOf(target)}));
    byObject_.emplace(&object, state.get());
    return Transition(state);
}

Transition Transitions::animate(Duration time, const Owner& owner,
                                std::function<void(double)> step) {
    return Transition(states_.emplace_back(std::make_shared<State>(
        State{.owner = owner.watch(), .time = time, .onStep = std::move(step)})));
}

void Transitions::cancel(const DisplayObject& object) {
    for (auto [entry, end] = byObject_.equal_range(&object); entry != end; ++entry)
        entry->second->isOver = true;
}

void Transitions::beginFrame(Duration now) {
    // From 1000 ms to 1016 ms, 16 ms pass. A paused transition misses them for good, so it resumes
    // where it stopped, even within its delay.
    const Duration passed = now - std::exchange(now_, now);
    for (const auto& state : states_) {
        if (!state->isPaused)
            state->elapsed += passed;
    }
}

void Transitions::advance() {
    // New ones start before anything moves, so that no older one disturbs their first values.
    for (const auto& state : states_) {
        if (state->isRunning() && state->delay <= 0ms)
            start(*state);
    }
    // By index, since callbacks may add transitions; those wait for the next frame.
    std::vector<State*> arrived;
    for (std::size_t index = 0, count = states_.size(); index < count; ++index) {
        // Refers to the State itself and not to its slot in states_, so it stays valid when a
        // callback makes the vector grow.
        State& state = *states_[index];
        if (!state.isRunning() || !hasReached(state.elapsed, state.delay))
            continue;
        start(state);
        guard_.run([&] { state.step(); });
        if (state.isAtEnd())
            arrived.push_back(&state);
    }
    for (State* state : arrived) {
        // The completion of an earlier arrival may have cancelled this one or ended its owner. A
        // pause, however, no longer holds it back.
        if (state->isActive()) {
            state->isOver = true;
            guard_.emit(state->completed);
        }
    }
    forgetFinished();
}

void Transitions::start(State& state) {
    if (std::exchange(state.hasStarted, true) || !state.object)
        return;
    state.from = valuesOf(*state.object);
    for (auto [entry, end] = byObject_.equal_range(state.object); entry != end; ++entry) {
        State& other = *entry->second;
        // One that has not started keeps its targets: when it does start, it takes over from this
        // one.
        if (&other == &state || !other.hasStarted)
            continue;
        // An older move of x and alpha loses only x to a new move of x, and goes on fading.
        for (std::size_t property = 0; property < state.to.size(); ++property) {
            if (state.to[property])
                other.to[property].reset();
        }
    }
}

void Transitions::forgetFinished() {
    std::erase_if(states_, [this](const auto& state) {
        if (state->isActive())
            return false;
        // An object can have several transitions, so the entry is found by its State. One made by
        // animate() has a null object and no entry.
        const auto [first, end] = byObject_.equal_range(state->object);
        const auto entry = std::find_if(
            first, end, [&](const auto& known) { return known.second == state.get(); });
        if (entry != end)
            byObject_.erase(entry);
        return true;
    });
}

} // namespace quibra
