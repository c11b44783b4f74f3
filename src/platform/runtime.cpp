/*
 * Ties the platform's services together and runs them in a fixed order, with one reading of the
 * clock for a whole frame. Answers, the physics step and the signals go through the guard.
 */
#include "platform/runtime.hpp"

namespace quibra {

// Members are built in the order of their declaration, not of this list: the stage needs the
// graveyard, and the input needs the stage and the guard.
Runtime::Runtime(Host& device, const Clock& time, Size screen, std::uint64_t seed, int threads)
    : host(device), clock(time), random(seed), guard(device.throwTracer()), physics(threads),
      stage(screen, graveyard), input(stage, guard), timers(guard), transitions(guard) {
    timers.beginFrame(clock.elapsed());
    transitions.beginFrame(clock.elapsed());
}

Runtime::~Runtime() {
    // Display objects may use any part of the runtime as they go.
    stage.root().removeChildren();
    graveyard.empty();
}

void Runtime::frame() {
    const Duration now = clock.elapsed();
    timers.beginFrame(now);
    transitions.beginFrame(now);

    // Taken before the input is dispatched, so an answer that the input brings about waits for the
    // next frame.
    const auto answers = host.takeAnswers();
    input.dispatch(now);
    for (const auto& answer : answers)
        guard.run(answer);
    timers.fireDue();
    transitions.advance();
    guard.run([this] { physics.step(); });
    guard.emit(enterFrame);
    graveyard.empty();
}

void Runtime::raise(const SystemEvent& event) {
    if (std::holds_alternative<ApplicationSuspend>(event) ||
        std::holds_alternative<ApplicationExit>(event))
        input.cancelTouches();
    guard.emit(systemEvent, event);
}

} // namespace quibra
