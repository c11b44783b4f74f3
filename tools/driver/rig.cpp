/*
 * Runs the platform's runtime for a test without a real finger or clock. Time moves on only as
 * frames are run; gestures are touches posted to the input, with frames in between that let the
 * app react. Objects are found by label in the display tree, as far as they are in sight.
 * Unhandled errors are collected through a signal and thrown after a frame or key press; one still
 * unreported at destruction ends the process.
 */
#include "driver/rig.hpp"

#include "platform/display/image.hpp"
#include "platform/display/text.hpp"

#include <cctype>
#include <cstdlib>
#include <iostream>
#include <stdexcept>

namespace quibra {
namespace {

constexpr std::time_t calendarStart = 1'772'452'800; // 2 March 2026, noon UTC

bool isLabelled(const DisplayObject& object, std::string_view label) {
    const auto* text = dynamic_cast<const Text*>(&object);
    const auto* image = dynamic_cast<const Image*>(&object);
    return object.name() == label || (text && text->text() == label) ||
           (image && image->path() == label);
}

// Whether some of the object lies on the screen and within the clips of its groups.
bool isInSight(const DisplayObject& object) {
    const Box bounds = object.contentBounds();
    // Just touching an edge from outside does not count.
    const Box inner =
        bounds.widened(-std::min(0.5, bounds.width() / 2), -std::min(0.5, bounds.height() / 2));
    for (const Group* group = object.parent(); group; group = group->parent()) {
        if (!inner.intersects(group->contentBounds()))
            return false;
    }
    const Size screen = object.stage().size();
    return inner.intersects({0, 0, screen.width, screen.height});
}

// A hidden or fully transparent group hides all within it. Children are tried last to first, as
// later ones are drawn on top, and before the group itself, so the topmost and innermost match
// wins.
DisplayObject* findWithin(DisplayObject& object, std::string_view label) {
    if (!object.isVisible() || object.alpha() <= 0)
        return nullptr;
    if (const auto* group = dynamic_cast<const Group*>(&object)) {
        const auto& children = group->children();
        for (auto child = children.rbegin(); child != children.rend(); ++child) {
            if (DisplayObject* found = findWithin(**child, label))
                return found;
        }
    }
    return isLabelled(object, label) && isInSight(object) ? &object : nullptr;
}

KeyEvent keyThatTypes(std::string_view character) {
    if (character == "\n")
        return {.name = "return"};
    KeyEvent key{.name = std::string(character), .text = std::string(character)};
    const auto first = static_cast<unsigned char>(character.front());
    // "A" becomes the key "a" with shift, and still types "A".
    if (first >= 'A' && first <= 'Z') {
        key.name.front() = static_cast<char>(std::tolower(first));
        key.shift = true;
    }
    return key;
}

} // namespace

// Members are initialised in the order of their declaration, so the temporary folder and the clock
// have to be declared before the host and the runtime that use them.
Rig::Rig(const RigOptions& options)
    : clock_(calendarStart),
      host_(options.system,
            options.dataFolder.empty() ? temporaryFolder_.path() : options.dataFolder),
      runtime_(host_, clock_, options.screen, options.seed, options.threads) {
    runtime_.guard.unhandledError.connect(
        listening_, [this](const UnhandledError& error) { errors_.push_back(error); });
}

Rig::~Rig() {
    // No frame is left to throw it from, and it must not pass unseen.
    if (const auto error = takeUnexpectedError()) {
        std::cerr << *error << '\n';
        std::abort();
    }
}

std::optional<std::string> Rig::takeUnexpectedError() {
    // Marks all errors as seen, allowed or not, so that none comes up twice. With 2 seen before
    // and 4 collected, the third is the one told.
    const std::size_t first = std::exchange(errorsSeen_, errors_.size());
    if (errorsAllowed_ || first == errors_.size())
        return std::nullopt;
    return "Unhandled error: " + errors_[first].message + "\n" + errors_[first].stackTrace;
}

void Rig::throwUnexpectedError() {
    if (const auto error = takeUnexpectedError())
        throw std::runtime_error(*error);
}

void Rig::frame(Duration period) {
    clock_.advance(period);
    runtime_.frame();
    throwUnexpectedError();
}

void Rig::wait(Duration time) {
    waitUntil([] { return false; }, time);
}

bool Rig::waitUntil(const std::function<bool()>& condition, Duration limit) {
    const Duration end = clock_.elapsed() + limit;
    // The condition is asked before the first frame and again after the last, so one that holds
    // already costs no frame, and one met just at the limit still counts.
    while (!condition()) {
        if (hasReached(clock_.elapsed(), end))
            return false;
        frame();
    }
    return true;
}

void Rig::post(int finger, Phase phase, Point position) {
    // Remembered because release and cancel lift the finger where it last was, and slide starts
    // from there.
    fingers_[finger] = position;
    runtime_.input.postTouch(finger, phase, position);
}

void Rig::press(Point at, int finger) {
    post(finger, Phase::Began, at);
    frame();
}

void Rig::move(Point to, int finger) {
    post(finger, Phase::Moved, to);
    frame();
}

void Rig::release(int finger) {
    post(finger, Phase::Ended, fingers_[finger]);
    frame();
}

void Rig::cancel(int finger) {
    post(finger, Phase::Cancelled, fingers_[finger]);
    frame();
}

void Rig::slide(Point to, int finger, int steps) {
    const Point from = fingers_[finger];
    // From 0 to 100 in 4 steps gives 25, 50, 75 and 100; counting down to 0 makes the last move
    // land exactly on the goal.
    for (int left = steps - 1; left >= 0; --left)
        move(to + (from - to) * left / steps, finger);
}

void Rig::waitOutTapDelay() {
    wait(runtime_.input.tapDelay() + 2 * framePeriod);
}

void Rig::tap(Point at) {
    hold(at, 0ms);
}

void Rig::doubleTap(Point at) {
    // The tap delay is not waited out in between, or the app could take this for two single taps.
    press(at);
    release();
    tap(at);
}

void Rig::hold(Point at, Duration time) {
    press(at);
    wait(time);
    release();
    waitOutTapDelay();
}

void Rig::drag(Point from, Point to) {
    press(from);
    slide(to);
    release();
}

void Rig::pinch(Point centre, double factor, Point pan) {
    constexpr Point reach{50, 0};
    constexpr int steps = 20;
    press(centre - reach, 0);
    press(centre + reach, 1);
    for (int step = 1; step <= steps; ++step) {
        const double progress = static_cast<double>(step) / steps;
        const Point middle = centre + pan * progress;
        // The fingers start 100 apart; with a factor of 2 they end 200 apart.
        const Point spread = reach * std::lerp(1.0, factor, progress);
        // Posted without a frame of its own, so that both fingers have moved when the next frame
        // runs.
        post(0, Phase::Moved, middle - spread);
        move(middle + spread, 1);
    }
    release(0);
    release(1);
}

void Rig::type(std::string_view text) {
    while (!text.empty()) {
        std::size_t bytes = 1;
        // Bytes of the form 10xxxxxx continue a UTF-8 character, so the two bytes of "é" go in as
        // one key press.
        while (bytes < text.size() && (text[bytes] & 0xC0) == 0x80)
            ++bytes;
        pressKey(keyThatTypes(text.substr(0, bytes)));
        text.remove_prefix(bytes);
    }
}

void Rig::pressKey(const KeyEvent& key) {
    runtime_.input.pressKey(key);
    throwUnexpectedError();
}

DisplayObject* Rig::find(std::string_view label) {
    return findWithin(stage().root(), label);
}

Point Rig::centreOf(std::string_view label) {
    const DisplayObject* object = find(label);
    if (!object)
        throw std::runtime_error("Nothing on the screen is labelled \"" + std::string(label) + '"');
    return object->contentBounds().centre();
}

const Bitmap& Rig::render(double density) {
    // The same bitmap is drawn into each time, so a reference from an earlier call shows the new
    // picture after this or savePng.
    stage().render(picture_, density);
    return picture_;
}

bool Rig::savePng(const Path& path, double density) {
    return render(density).savePng(path);
}

} // namespace quibra
