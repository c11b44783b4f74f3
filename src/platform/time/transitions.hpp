// Linear animations. A newer transition of an object takes a property over from an older one, which
// still runs its time and completes.
#pragma once

#include "platform/core/duration.hpp"
#include "platform/core/errorGuard.hpp"

#include <functional>
#include <memory>
#include <optional>
#include <unordered_map>
#include <vector>

namespace quibra {

class DisplayObject;

// The properties that a transition moves; the others are left alone.
struct Pose {
    std::optional<double> x;
    std::optional<double> y;
    std::optional<double> xScale;
    std::optional<double> yScale;
    std::optional<double> scale; // both axes
    std::optional<double> rotation;
    std::optional<double> alpha;
};

// A handle to a transition. Once that is over, or when it is empty, its operations do nothing.
class Transition {
public:
    Transition() = default;

    // Starts that much later, from the values that the properties then have.
    Transition delayedBy(Duration delay);
    // Calls back when the transition has run to its end, if the owner still lives.
    Transition then(const Owner& owner, std::function<void()> completion);

    void pause();
    void resume();
    // Stops where it is, without completing.
    void cancel();
    bool isActive() const;

private:
    friend class Transitions;
    struct State;

    explicit Transition(std::weak_ptr<State> state) : state_(std::move(state)) {}

    std::weak_ptr<State> state_;
};

class Transitions {
public:
    explicit Transitions(ErrorGuard& guard);

    // Moves an object from where it is to a pose. The transition ends with the object.
    Transition to(DisplayObject& object, Duration time, const Pose& target);
    // Animates anything else: each frame calls `step` with the progress, at last with exactly 1.
    Transition animate(Duration time, const Owner& owner, std::function<void(double)> step);
    // Cancels every transition that moves the object.
    void cancel(const DisplayObject& object);

    // For the runtime: a frame begins at this time; later in it, the transitions move on.
    void beginFrame(Duration now);
    void advance();

private:
    using State = Transition::State;

    void start(State& state);
    void forgetFinished();

    ErrorGuard& guard_;
    Duration now_{};
    std::vector<std::shared_ptr<State>> states_; // oldest first
    std::unordered_multimap<const DisplayObject*, State*> byObject_;
};

} // namespace quibra
