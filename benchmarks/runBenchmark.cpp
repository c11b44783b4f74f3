// Whole drawn frames of a run, with the graph panel open. Each sample must stay under 8 ms at the
// 99th percentile, and 20,000 particles within the 16.7 ms of a frame. Memory must stay under
// 200 MB, and not grow over 50 restarts.
#include "driver/frameTimes.hpp"
#include "driver/modelDriver.hpp"
#include "platform/core/assets.hpp"

#include <benchmark/benchmark.h>
#include <unistd.h>

#include <fstream>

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

void startWithGraphs(ModelDriver& app) {
    app.tap("play");
    app.render();
    app.press(app.centreOf("graph"));
    app.release();
}

// In processor time, which other programs on the machine don't disturb.
FrameTimes drawUntilAtRest(ModelDriver& app) {
    FrameTimes times;
    while (!app.simulation().isAtRest() && app.host().alerts.empty()) {
        const std::clock_t start = std::clock();
        app.frame();
        app.render();
        times.add(1000.0 * static_cast<double>(std::clock() - start) / CLOCKS_PER_SEC);
    }
    return times;
}

void measureRun(benchmark::State& state, const std::string& model) {
    ModelDriver app(model);
    startWithGraphs(app);
    FrameTimes times;
    for ([[maybe_unused]] auto run : state)
        times = drawUntilAtRest(app);
    if (!app.simulation().isAtRest())
        state.SkipWithError("The run did not end");
    state.counters["medianMs"] = times.median();
    state.counters["p99Ms"] = times.p99();
    state.counters["maxMs"] = times.max();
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
BENCHMARK(runTwentyThousandParticles)->Iterations(1);
BENCHMARK(runRestarts)->Iterations(50);

} // namespace
} // namespace quibra
