/*
 * Runs the registered benchmarks while a toolkit without a display is alive, or returns 1 on an
 * unrecognised argument.
 */
#include "platform/host/toolkit.hpp"

#include <benchmark/benchmark.h>

int main(int argc, char** argv) {
    benchmark::Initialize(&argc, argv);
    if (benchmark::ReportUnrecognizedArguments(argc, argv))
        return 1;
    const quibra::Toolkit toolkit(quibra::Toolkit::Display::None);
    benchmark::SetDefaultTimeUnit(benchmark::kMillisecond);
    benchmark::RunSpecifiedBenchmarks();
    benchmark::Shutdown();
}
