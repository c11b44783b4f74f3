// Whole drawn frames of a run, with the graph panel open. Each sample must stay under 8 ms at the
// 99th percentile, and 50,000 particles within the 16.7 ms of a frame on 8 threads, no count being
// slower with more threads. Memory must stay under 200 MB, and not grow over 50 restarts. The
// frame that pours the liquid, the few after it and those in which the panel opens are told apart;
// faults and openingFaults count the pages that the system hands over fresh, per frame.
//
// The table of particles by threads, with each count's median and p99 as shares of its own on one
// thread:
//     quibra-benchmarks --benchmark_filter=runParticles --benchmark_counters_tabular=true
// The machine's other work slows the threads unevenly, so compare thread counts measured in one
// sitting, as --benchmark_enable_random_interleaving=true and a few repetitions give.
#include "DUV/quibraEngine/graphs/graphManager.hpp"
#include "driver/frameTimes.hpp"
#include "driver/modelDriver.hpp"
#include "platform/core/assets.hpp"

#include <benchmark/benchmark.h>
#include <sys/resource.h>
#include <unistd.h>

#include <chrono>
#include <cmath>
#include <fstream>
#include <functional>
#include <limits>
#include <map>

namespace quibra {
namespace {

using namespace sketches;

std::string sample(const std::string& name) {
    return readAsset("sampleModels/" + name + ".qbr").value();
}

// A tank with room for them all, through which liquid flows. The pipes and the tank's corrections
// hold some more, which at 50,000 must stay within the limit.
std::string manyParticles(int count) {
    const double room = std::sqrt(count / 20'000.0);
    return modelFile({container("lake", 0.96 * count).sized(1.1 * room, 0.85 * room).withLid(),
                      pipe("spring", 20).to("lake"), pipe("river", 20).from("lake")},
                     Sketch().with("_particleSize", 0.004));
}

double residentMegabytes() {
    double allPages = 0;
    double residentPages = 0;
    std::ifstream("/proc/self/statm") >> allPages >> residentPages;
    return residentPages * static_cast<double>(sysconf(_SC_PAGESIZE)) / 1e6;
}

// The most that was resident since the last call.
double peakMegabytes() {
    std::string field;
    double kilobytes = 0;
    std::ifstream status("/proc/self/status");
    while (status >> field && field != "VmHWM:")
        status.ignore(std::numeric_limits<std::streamsize>::max(), '\n');
    status >> kilobytes;
    // Starts the count again from what is resident now.
    std::ofstream("/proc/self/clear_refs") << "5";
    return kilobytes / 1e3;
}

using WallClock = std::chrono::steady_clock;

long minorFaults() {
    rusage usage{};
    getrusage(RUSAGE_SELF, &usage);
    return usage.ru_minflt;
}

// In real time, since the liquid's threads work at once. The machine's other programs disturb it.
double drawnFrame(ModelDriver& app, const std::function<void()>& frame) {
    const auto start = WallClock::now();
    frame();
    app.render();
    return std::chrono::duration<double, std::milli>(WallClock::now() - start).count();
}

FrameTimes drawFrames(ModelDriver& app, std::size_t count) {
    FrameTimes times;
    while (times.count() < count)
        times.add(drawnFrame(app, [&] { app.frame(); }));
    return times;
}

FrameTimes drawUntilAtRest(ModelDriver& app) {
    FrameTimes times;
    while (!app.simulation().isAtRest() && app.host().alerts.empty())
        times.add(drawnFrame(app, [&] { app.frame(); }));
    return times;
}

struct Start {
    // The frame in which play is tapped pours the tanks' liquid; then come a few more.
    double pour = 0;
    FrameTimes afterPour;
    // From the frame in which the finger leaves the panel's button to the end of its slide.
    FrameTimes opening;
    double openingFaults = 0;
};

// The panel slides in while the run goes on, and the view fits itself into the room beside it, so
// that every element is drawn anew at a new scale in each of these frames.
Start startWithGraphs(ModelDriver& app) {
    constexpr std::size_t framesAfterPour = 5;
    Start start;
    // The edit screen has been shown before play is tapped, as it is in the app.
    app.render();
    app.press(app.centreOf("play"));
    start.pour = drawnFrame(app, [&] { app.release(); });
    start.afterPour = drawFrames(app, framesAfterPour);
    app.press(app.centreOf("graph"));
    app.render();
    const long before = minorFaults();
    start.opening.add(drawnFrame(app, [&] { app.release(); }));
    const Duration open = app.runtime().clock.elapsed() + GraphManager::slideTime;
    while (app.runtime().clock.elapsed() < open)
        start.opening.add(drawnFrame(app, [&] { app.frame(); }));
    start.openingFaults = 1.0 * (minorFaults() - before) / start.opening.count();
    return start;
}

void measureRun(benchmark::State& state, const std::string& model,
                int threads = WorkerPool::machineThreads()) {
    ModelDriver app(model, {.rig = {.threads = threads}});
    peakMegabytes();
    const Start start = startWithGraphs(app);
    FrameTimes times;
    const long before = minorFaults();
    for ([[maybe_unused]] auto run : state)
        times = drawUntilAtRest(app);
    state.counters["faults"] =
        1.0 * (minorFaults() - before) / std::max<std::size_t>(times.count(), 1);
    state.counters["openingFaults"] = start.openingFaults;
    if (!app.simulation().isAtRest()) {
        const std::string alert =
            app.host().alerts.empty() ? "" : ": " + app.host().alerts[0].title;
        state.SkipWithError(("The run did not end" + alert).c_str());
    }
    state.counters["medianMs"] = times.median();
    state.counters["p99Ms"] = times.p99();
    state.counters["maxMs"] = times.max();
    state.counters["pourMs"] = start.pour;
    state.counters["afterPourMaxMs"] = start.afterPour.max();
    state.counters["openingMedianMs"] = start.opening.median();
    state.counters["openingMaxMs"] = start.opening.max();
    state.counters["MB"] = residentMegabytes();
    state.counters["peakMB"] = peakMegabytes();
}

void runSample(benchmark::State& state, const char* name) {
    measureRun(state, sample(name));
}

void runParticles(benchmark::State& state) {
    const auto particles = static_cast<int>(state.range(0));
    const auto threads = static_cast<int>(state.range(1));
    measureRun(state, manyParticles(particles), threads);
    // The last measure on one thread of each count, in this sitting.
    static std::map<int, std::pair<double, double>> oneThread;
    if (threads == 1)
        oneThread[particles] = {state.counters["medianMs"], state.counters["p99Ms"]};
    if (const auto found = oneThread.find(particles); found != oneThread.end()) {
        state.counters["medianShare"] = state.counters["medianMs"] / found->second.first;
        state.counters["p99Share"] = state.counters["p99Ms"] / found->second.second;
    }
}

void runRestarts(benchmark::State& state) {
    ModelDriver app(sample("Rabbit population"));
    startWithGraphs(app);
    drawUntilAtRest(app);
    const double afterFirstRun = residentMegabytes();
    for ([[maybe_unused]] auto restart : state) {
        app.tap("play");
        drawUntilAtRest(app);
    }
    state.counters["MB"] = residentMegabytes();
    state.counters["grownMB"] = residentMegabytes() - afterFirstRun;
}

BENCHMARK_CAPTURE(runSample, rabbits, "Rabbit population")->Iterations(1);
BENCHMARK_CAPTURE(runSample, savings, "Savings account")->Iterations(1);
BENCHMARK_CAPTURE(runSample, fishery, "Fishery")->Iterations(1);
BENCHMARK(runParticles)
    ->ArgNames({"particles", "threads"})
    ->ArgsProduct({{5'000, 20'000, 50'000}, {1, 2, 4, 8}})
    ->Iterations(1)
    ->UseRealTime();
BENCHMARK(runRestarts)->Iterations(50);

} // namespace
} // namespace quibra
