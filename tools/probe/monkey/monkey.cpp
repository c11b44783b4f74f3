/*
 * Drives the app with a seeded run of gestures and checks it after each. Monkey keeps the driver,
 * the hand and a log of the latest gestures; launch replaces the first two, while the log, the
 * coverage and the random sequence carry on. Before a move is made, its words go through tell to
 * the watchdog, which so holds the story up to that point. Now and then the run pauses to let the
 * app settle or to go back to the library, where stricter checks apply.
 */
#include "probe/monkey/monkey.hpp"

#include "driver/invariants.hpp"
#include "driver/specimens.hpp"
#include "driver/watchdog.hpp"
#include "platform/core/numbers.hpp"
#include "probe/monkey/coverage.hpp"
#include "probe/monkey/gestures.hpp"
#include "probe/monkey/hand.hpp"
#include "probe/monkey/places.hpp"
#include "probe/monkey/settling.hpp"

#include <iostream>

namespace quibra {
namespace {

// In gestures.
constexpr std::size_t remembered = 30;
constexpr int libraryVisitPeriod = 400;
// A relaunch takes the place of a gesture: about four in a run of 2000.
constexpr double relaunchChance = 1.0 / 500;
// Drawn only after gestures that no library visit follows.
constexpr double settlingChance = 1.0 / 8;
constexpr double drawingChance = 1.0 / 12;

struct Screen {
    Size size;
    Insets safeArea;
};

// An odd number of them, so that each meets both systems.
constexpr std::array screens{Screen{{1024, 768}}, Screen{{667, 375}}, Screen{{1280, 800}},
                             Screen{{812, 375}, {0, 44, 21, 44}}, Screen{{1366, 1024}}};

class Monkey {
public:
    Monkey(std::uint64_t seed, Watchdog& watchdog) : watchdog_(watchdog), random_(seed) {
        // Seed 7 gives the third screen, 1280 by 800, with Android since 7 is odd, and a device
        // since 7 % 4 is 3.
        const Screen& screen = screens[seed % screens.size()];
        options_.isFirstLaunch = true;
        options_.rig = {.screen = screen.size,
                        .system = {.os = seed % 2 == 0 ? Os::Ios : Os::Android,
                                   .osVersion = "12.4",
                                   .isDevice = seed % 4 >= 2,
                                   .safeArea = screen.safeArea},
                        .seed = seed,
                        .dataFolder = dataFolder_.path()};
        options_.prepareHost = [](RecordingHost& host) { host.permissions.emplace(); };
        // The count of documents so far goes into the name, so no text replaces another.
        for (const std::string& text : specimenModels())
            options_.documents["Model " + std::to_string(options_.documents.size()) + ".qbr"] =
                text;
    }

    // Throws at the first fault.
    void run(std::uint64_t gestureCount) {
        // A line must be begun before anything is told, because tell adds to the last one.
        begin("start:");
        launch();
        for (std::uint64_t number = 1; number <= gestureCount; ++number) {
            begin(std::to_string(number) + ':');
            if (random_.chance(relaunchChance))
                launch();
            else
                makeAnyGesture(*hand_);
            check();
            // The last gesture is followed by a visit whatever its number: a run of 1000 has them
            // after 400, 800 and 1000.
            if (number % libraryVisitPeriod == 0 || number == gestureCount)
                visitLibrary();
            else if (random_.chance(settlingChance))
                letSettle();
        }
    }

    std::string device() const {
        const RigOptions& rig = options_.rig;
        return std::string(rig.system.osString()) + ' ' + numberText(rig.screen.width) + 'x' +
               numberText(rig.screen.height);
    }

    const Coverage& coverage() const { return coverage_; }

private:
    void begin(std::string line) {
        if (log_.size() == remembered)
            log_.pop_front();
        log_.push_back(std::move(line));
    }

    void tell(const std::string& words) {
        log_.back() += ' ' + words + ';';
        std::string lastGestures;
        for (const std::string& line : log_)
            lastGestures += line + '\n';
        watchdog_.watch(lastGestures + "on " + device());
    }

    void launch() {
        tell("launch the app");
        if (driver_) {
            // The old app hears of its exit and gets a frame to act on it before emplace destroys
            // it.
            driver_->runtime().raise(ApplicationExit{});
            driver_->frame();
        }
        driver_.emplace(options_);
        // The models are handed over at the first launch only; later ones start with the same data
        // folder and no documents from here.
        options_.documents.clear();
        // The hand refers to the driver, so it is made anew after it, and forgets any resting
        // finger.
        hand_.emplace(*driver_, random_, std::bind_front(&Monkey::tell, this));
        coverage_.note(*driver_);
    }

    void check() {
        if (random_.chance(drawingChance))
            driver_->render();
        coverage_.note(*driver_);
        requireInvariants(driver_->app());
    }

    void letSettle() {
        // A finger left down would keep the app from settling, so it goes up first.
        hand_->liftRestingFinger();
        tell("let it settle");
        settle(*driver_);
        requireSettled(*driver_);
        check();
    }

    void visitLibrary() {
        hand_->liftRestingFinger();
        tell("go back to the library");
        require(findWayToLibrary(*driver_, random_), "Stuck: no way leads back to the library");
        check();
    }

    Watchdog& watchdog_;
    Random random_;
    // Declared before the driver and therefore destroyed after it, so the folder is there for as
    // long as the app runs.
    TemporaryFolder dataFolder_;
    DriverOptions options_;
    std::optional<Driver> driver_;
    std::optional<Hand> hand_;
    Coverage coverage_;
    std::deque<std::string> log_;
};

} // namespace

int monkeyCommand(const ProbeOptions& options) {
    const std::uint64_t seed = options.rig.seed;
    const std::uint64_t gestureCount = options.gestures.value_or(2000);
    return Watchdog::supervise([&](Watchdog& watchdog) {
        // Made inside the supervised call, so that setting up and tearing down are watched too.
        Monkey monkey(seed, watchdog);
        monkey.run(gestureCount);
        std::cout << "Seed " << seed << " on " << monkey.device() << ", " << gestureCount
                  << " gestures: " << monkey.coverage().summary() << '\n';
    });
}

} // namespace quibra
