/*
 * Gestures become touch events posted to the runtime's input, with frames run in between. The
 * gestures go through touch, which posts one event, and lift, which ends a finger's touch. What is
 * about to happen goes to the teller first, so the log already names a move that never returns.
 * Every choice draws from the one shared Random, so one draw more or less changes all that follows
 * under the same seed.
 */
#include "probe/monkey/hand.hpp"

#include "platform/core/numbers.hpp"
#include "platform/core/strings.hpp"

namespace quibra {
namespace {

// The values are finger ids and array indexes at once: pinch stores First at 0 and Second at 1,
// and finds the other finger by their sum. Resting must stay apart from both, as it may be down
// during another gesture.
enum Finger { First, Second, Resting };

std::string wordsFor(const Target& target) {
    const std::string place = "(" + numberText(roundHalfUp(target.point.x)) + ", " +
                              numberText(roundHalfUp(target.point.y)) + ")";
    // A target "play" at (12.4, 30.5) reads "play" (12, 31); one without a name is only its place.
    return target.name.empty() ? place : '"' + target.name + "\" " + place;
}

std::string wordsFor(Duration time) {
    return numberText(roundHalfUp(time / 1.0ms)) + " ms";
}

} // namespace

Hand::Hand(Driver& driver, Random& random, Teller tell)
    : driver_(driver), random_(random), tell_(std::move(tell)) {}

// Several events may arrive within one frame.
void Hand::touch(int finger, Phase phase, Point position) {
    // A finger may be dragged off the screen, but can't land there.
    if (const Size screen = driver_.stage().size(); phase == Phase::Began) {
        position = {std::clamp(position.x, 0.0, screen.width),
                    std::clamp(position.y, 0.0, screen.height)};
    }
    driver_.runtime().input.postTouch(finger, phase, position);
    if (random_.chance(0.8))
        driver_.frame();
}

// One touch in 25 ends as cancelled, and the caller isn't told which way it went.
void Hand::lift(int finger, Point position) {
    const bool isCancelled = random_.chance(0.04);
    if (isCancelled)
        tell("cancel the touch");
    touch(finger, isCancelled ? Phase::Cancelled : Phase::Ended, position);
}

// One draw is cut into bands: up to 0.6 a tap, then a tenth each for a suspension and a newline,
// and the rest a wait. The tap uses Second, because hold and drag still have First down when they
// call this.
void Hand::interrupt() {
    const double chance = random_.unit();
    if (chance < 0.6) {
        const Target target = anyTarget();
        tell("meanwhile tap " + wordsFor(target));
        touch(Second, Phase::Began, target.point);
        lift(Second, target.point);
    } else if (chance < 0.7) {
        suspend();
    } else if (chance < 0.8) {
        type("\n");
    } else {
        wait(random_.between(0, 11) * 1s);
    }
}

void Hand::tap(const Target& target, int count) {
    tell((count == 1 ? "tap " : "tap " + std::to_string(count) + " times ") + wordsFor(target));
    for (int i = 0; i < count; ++i) {
        touch(First, Phase::Began, target.point);
        lift(First, target.point);
    }
}

bool Hand::tapNamed(std::string_view name) {
    const auto target = find(name);
    if (target)
        tap(*target);
    return target.has_value();
}

void Hand::hold(const Target& target, Duration time) {
    tell("hold " + wordsFor(target));
    touch(First, Phase::Began, target.point);
    wait(time);
    if (random_.chance(0.1))
        interrupt();
    lift(First, target.point);
}

void Hand::drag(const Target& from, Point to) {
    tell("drag " + wordsFor(from) + " to " + wordsFor({to}));
    const Point way = to - from.point;
    // The bow is the way turned a quarter and stretched by up to 2. Its weight, share * (1 -
    // share), is 1/4 halfway and 0 at the end, so the finger still arrives at its goal. For a way
    // of (100, 0) and a factor of 2, the halfway point is (50, 50).
    const Point bow = Point{-way.y, way.x} * (random_.chance(0.3) ? random_.between(-2, 2) : 0);
    // At least one step, since the share below divides by this number.
    const std::size_t steps = 1 + random_.index(random_.chance(0.1) ? 40 : 8);
    // One draw settles both whether and where to interrupt: with 5 steps it is taken from 50
    // numbers, and only 0 to 4 match a step.
    const std::size_t interruptedStep = random_.index(10 * steps);
    touch(First, Phase::Began, from.point);
    for (std::size_t step = 0; step < steps; ++step) {
        const double share = static_cast<double>(step + 1) / static_cast<double>(steps);
        touch(First, Phase::Moved, from.point + way * share + bow * (share * (1 - share)));
        if (step == interruptedStep)
            interrupt();
    }
    lift(First, to);
}

void Hand::pinch(const Target& first) {
    std::array fingers{first.point, anyTarget().point};
    tell("pinch " + wordsFor(first) + " and " + wordsFor({fingers[Second]}));
    for (const int finger : {First, Second})
        touch(finger, Phase::Began, fingers[finger]);
    for (int step = 0; step < 6; ++step) {
        const int finger = step % 2;
        // Goes a fifth of the way towards a new random place, so the path wanders without great
        // leaps.
        fingers[finger] += (anywhere() - fingers[finger]) * 0.2;
        touch(finger, Phase::Moved, fingers[finger]);
    }
    const int early = random_.chance(0.5) ? First : Second;
    // First + Second is 1, so taking away the one leaves the other.
    const int late = First + Second - early;
    lift(early, fingers[early]);
    const Point end = anywhere();
    touch(late, Phase::Moved, end);
    lift(late, end);
}

void Hand::type(std::string_view text) {
    // Only the log gets the shortened text with its line breaks spelled out; the driver types all
    // of it.
    tell("type \"" + replacedAll(firstBytes(text, 40), "\n", "\\n") + '"');
    driver_.type(text);
}

void Hand::wait(Duration time) {
    constexpr int mostFrames = 20;
    tell("wait " + wordsFor(time));
    // A wait of 11 s takes 20 frames of 550 ms. Short waits keep the normal period and may run
    // over by part of a frame; a wait of zero runs none.
    const Duration period = std::max<Duration>(framePeriod, time / mostFrames);
    for (Duration waited{}; waited < time; waited += period)
        driver_.frame(period);
}

void Hand::suspend() {
    tell("suspend and resume");
    driver_.runtime().raise(ApplicationSuspend{});
    // The frame must lie between the two events, so that time passes while the app is suspended.
    driver_.frame(random_.between(0, 30) * 1s);
    driver_.runtime().raise(ApplicationResume{});
}

void Hand::restFinger(const Target& target) {
    tell("rest a finger on " + wordsFor(target));
    // Kept for as long as the finger is down, because a later move or lift has to know that there
    // is one, and where.
    restingFinger_ = target.point;
    touch(Resting, Phase::Began, target.point);
}

void Hand::fidget() {
    if (restingFinger_ && random_.chance(0.5)) {
        restingFinger_ = anyTarget().point;
        tell("move the resting finger to " + wordsFor({*restingFinger_}));
        touch(Resting, Phase::Moved, *restingFinger_);
    }
    if (random_.chance(0.4))
        liftRestingFinger();
    driver_.frame();
    if (random_.chance(0.65))
        wait(random_.between(0, 500) * 1ms);
}

void Hand::liftRestingFinger() {
    // The exchange empties the field first, so a second call does nothing and callers needn't ask
    // whether a finger rests.
    if (const auto position = std::exchange(restingFinger_, std::nullopt)) {
        tell("lift the resting finger");
        lift(Resting, *position);
    }
}

} // namespace quibra
