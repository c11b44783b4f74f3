// The platform without a window: a virtual clock, a recording host in a temporary folder, and
// fingers and keys that go through the real input path.
#pragma once

#include "driver/recordingHost.hpp"
#include "driver/temporaryFolder.hpp"
#include "platform/runtime.hpp"

namespace quibra {

struct RigOptions {
    Size screen{1024, 768};
    SystemInfo system{.os = Os::Ios, .osVersion = "12.4"};
    std::uint64_t seed = 1;
    // That move and draw the liquid.
    int threads = WorkerPool::machineThreads();
    // Where Documents and Support lie. Without one, a temporary folder that goes with the rig.
    Path dataFolder;
};

// The process needs a Toolkit; the tests' main makes one.
//
// An error that the app does not handle is thrown again from the rig's next frame or key, so that
// the test fails with its message, unless allowErrors() has been called.
class Rig {
public:
    explicit Rig(const RigOptions& options = {});
    ~Rig();

    Runtime& runtime() { return runtime_; }
    RecordingHost& host() { return host_; }
    Stage& stage() { return runtime().stage; }

    void allowErrors() { errorsAllowed_ = true; }
    const std::vector<UnhandledError>& errors() const { return errors_; }

    // One frame, that long after the last.
    void frame(Duration period = framePeriod);
    void wait(Duration time);
    // Runs frames until the condition holds, and tells whether it did within the limit.
    bool waitUntil(const std::function<bool()>& condition, Duration limit = 60s);

    // One event of one finger, and a frame.
    void press(Point at, int finger = 0);
    void move(Point to, int finger = 0);
    void release(int finger = 0);
    void cancel(int finger = 0);
    // Moves a finger that is down along a straight line, one step a frame.
    void slide(Point to, int finger = 0, int steps = 20);

    // Whole gestures. Those that end in a tap wait out the tap delay, so that a single tap has
    // acted and the next one counts from 1.
    void tap(Point at);
    void doubleTap(Point at);
    void hold(Point at, Duration time);
    void drag(Point from, Point to);
    // Two fingers about a centre spread by a factor and move together.
    void pinch(Point centre, double factor, Point pan = {});

    void type(std::string_view text);
    void pressKey(const KeyEvent& key);

    // The front-most object that shows on the screen and has this name, this text or this picture.
    DisplayObject* find(std::string_view label);
    bool shows(std::string_view label) { return find(label) != nullptr; }
    // The centre of that object; throws when there is none.
    Point centreOf(std::string_view label);
    void tap(std::string_view label) { tap(centreOf(label)); }

    const Bitmap& render(double density = 1);
    bool savePng(const Path& path, double density = 1);

private:
    void post(int finger, Phase phase, Point position);
    void waitOutTapDelay();
    std::optional<std::string> takeUnexpectedError();
    void throwUnexpectedError();

    TemporaryFolder temporaryFolder_;
    VirtualClock clock_;
    RecordingHost host_;
    Runtime runtime_;
    std::map<int, Point> fingers_;
    Bitmap picture_;
    std::vector<UnhandledError> errors_;
    std::size_t errorsSeen_ = 0;
    bool errorsAllowed_ = false;
    Scope listening_;
};

} // namespace quibra
