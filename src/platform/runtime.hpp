// The platform as the app sees it, and the frame that drives it.
#pragma once

#include "platform/core/random.hpp"
#include "platform/core/signal.hpp"
#include "platform/display/stage.hpp"
#include "platform/host/host.hpp"
#include "platform/input/input.hpp"
#include "platform/physics/physicsWorld.hpp"
#include "platform/time/clock.hpp"
#include "platform/time/timers.hpp"
#include "platform/time/transitions.hpp"

namespace quibra {

class Runtime {
public:
    // The liquid is moved and drawn by that many threads, with the same result for any number.
    Runtime(Host& host, const Clock& clock, Size screen, std::uint64_t seed,
            int threads = WorkerPool::machineThreads());
    ~Runtime();

    // One frame: input and the host's answers, due timers, transitions, one physics step, frame
    // listeners; then what was removed is freed. Drawing is left to the caller.
    void frame();
    // Tells the app at once. Before a suspend or an exit the touches in progress are cancelled.
    void raise(const SystemEvent& event);

    Host& host;
    const Clock& clock;
    Random random;
    ErrorGuard guard;
    PhysicsWorld physics;
    Graveyard graveyard;
    Stage stage;
    Input input;
    Timers timers;
    Transitions transitions;

    Signal<> enterFrame;
    Signal<const SystemEvent&> systemEvent;
};

} // namespace quibra
