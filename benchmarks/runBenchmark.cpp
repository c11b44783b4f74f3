// Whole drawn frames of a run, with the graph panel open. Each sample must stay under 8 ms at the
// 99th percentile, and 20,000 particles within the 16.7 ms of a frame. Memory must stay under
// 200 MB, and not grow over 50 restarts. The frames in which the panel opens are told apart.
#include "DUV/quibraEngine/graphs/graphManager.hpp"
#include "driver/frameTimes.hpp"
#include "driver/modelDriver.hpp"
#include "platform/core/assets.hpp"

#include <benchmark/benchmark.h>
#include <unistd.h>

#include <fstream>
#include <functional>

namespace quibra {
namespace {

using namespace sketches;

std::string sample(const std::string& name) {
    return readAsset("sampleModels/" + name + ".qbr").value();
}

// A tank with room for them all, through which liquid flows.
std::string twentyThousandParticles() {
    return modelFile({container("lake", 20'000).sized(1.1, 0.85).withLid(),
                      pipe("spring", 20).to("lake"), pipe("river", 20).from("lake")},
                     Sketch().with("_particleSize", 0.004));
}

double residentMegabytes() {
    double allPages = 0;
    double residentPages = 0;
    std::ifstream("/proc/self/statm") >> allPages >> residentPages;
    return residentPages * static_cast<double>(sysconf(_SC_PAGESIZE)) / 1e6;
}

// In processor time, which other programs on the machine don't disturb.
FrameTimes drawWhile(ModelDriver& app, const std::function<bool()>& condition) {
    FrameTimes times;
    while (condition()) {
        const std::clock_t start = std::clock();
        app.frame();
        app.render();
        times.add(1000.0 * static_cast<double>(std::clock() - start) / CLOCKS_PER_SEC);
    }
    return times;
}

FrameTimes drawUntilAtRest(ModelDriver& app) {
    return drawWhile(app,
                     [&] { return !app.simulation().isAtRest() && app.host().alerts.empty(); });
}

// The panel slides in while the run waits to begin, and the view fits itself into the room beside
// it, so that every element is drawn anew at a new scale in each of these frames.
FrameTimes openGraphs(ModelDriver& app) {
    app.tap("play");
    app.render();
    app.press(app.centreOf("graph"));
    app.release();
    const Duration open = app.runtime().clock.elapsed() + GraphManager::slideTime;
    return drawWhile(app, [&] { return app.runtime().clock.elapsed() < open; });
}

void measureRun(benchmark::State& state, const std::string& model) {
    ModelDriver app(model);
    const FrameTimes opening = openGraphs(app);
    FrameTimes times;
    for ([[maybe_unused]] auto run : state)
        times = drawUntilAtRest(app);
    if (!app.simulation().isAtRest())
        state.SkipWithError("The run did not end");
    state.counters["medianMs"] = times.median();
    state.counters["p99Ms"] = times.p99();
    state.counters["maxMs"] = times.max();
    state.counters["openingMaxMs"] = opening.max();
    state.counters["MB"] = residentMegabytes();
}

void runSample(benchmark::State& state, const char* name) {
    measureRun(state, sample(name));
}

void runTwentyThousandParticles(benchmark::State& state) {
    measureRun(state, twentyThousandParticles());
}

void runRestarts(benchmark::State& state) {
    ModelDriver app(sample("Rabbit population"));
    openGraphs(app);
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
BENCHMARK(runTwentyThousandParticles)->Iterations(1);
BENCHMARK(runRestarts)->Iterations(50);

} // namespace
} // namespace quibra
