// Editing a large model: at 200 elements a drawn drag frame must take under 16 ms and a load or an
// undo under 100 ms, and all must grow linearly up to 1,000.
#include "driver/modelDriver.hpp"
#include "modules/jsonFile.hpp"

#include <benchmark/benchmark.h>
#include <nlohmann/json.hpp>

namespace quibra {
namespace {

using namespace sketches;

// Cells of ten elements in a square: a tank, and an inflow that it feeds back to.
std::string largeModel(int elements) {
    const int cells = elements / 10;
    const int columns = static_cast<int>(std::ceil(std::sqrt(cells)));
    std::vector<Sketch> model;
    for (int cell = 0; cell < cells; ++cell) {
        const auto named = [cell](const char* name) { return name + std::to_string(cell); };
        const auto [row, column] = std::div(cell, columns);
        const double x = 0.7 * column;
        const double y = 0.55 * row;
        model.insert(
            model.end(),
            {container(named("tank ")).at(x, y), pipe(named("inflow ")).to(named("tank ")),
             element(Kind::Slider, named("slider ")).at(x - 0.3, y - 0.3),
             auxiliary(named("rate ")).at(x, y - 0.3),
             element(Kind::Multiplication, named("x ")).at(x - 0.25, y - 0.17),
             connector(named("slider "), named("rate ")), connector(named("rate "), named("x ")),
             connector(named("tank "), named("x ")), connector(named("slider "), named("x ")),
             connector(named("x "), named("inflow "))});
    }
    return modelFile(model);
}

void editingDragFrame(benchmark::State& state) {
    ModelDriver app(largeModel(static_cast<int>(state.range(0))));
    const Point start = app.pointOn("tank 7");
    app.press(start);
    double angle = 0;
    for (auto _ : state) {
        app.move(start + direction(angle += 7) * 40);
        app.render();
    }
    if (!app.canvas().selected())
        state.SkipWithError("Nothing was dragged");
}

// Every element is drawn anew at each scale.
void editingZoomFrame(benchmark::State& state) {
    ModelDriver app(largeModel(static_cast<int>(state.range(0))));
    int frame = 0;
    for (auto _ : state) {
        const double spread = frame++ / 30 % 2 == 0 ? 1.01 : 1 / 1.0101;
        app.runtime().input.postTwoFingers({.position = {500, 400}, .spread = spread});
        app.frame();
        app.render();
    }
}

// From the file's text to the first picture.
void editingLoad(benchmark::State& state) {
    ModelDriver app(largeModel(static_cast<int>(state.range(0))));
    app.engine().saveCurrentModel();
    const std::string text = app.savedText();
    for (auto _ : state) {
        app.engine().loadModel(decodeJSON(text).value());
        app.frame();
        app.render();
    }
}

void editingUndo(benchmark::State& state) {
    ModelDriver app(largeModel(static_cast<int>(state.range(0))));
    app.engine().captureUndoState();
    for (auto _ : state) {
        app.engine().undoManager().canUndo() ? app.engine().undo() : app.engine().redo();
        app.frame();
        app.render();
    }
}

void modelSizes(benchmark::internal::Benchmark* benchmark) {
    benchmark->Arg(200)->Arg(500)->Arg(1000)->Unit(benchmark::kMillisecond);
}

BENCHMARK(editingDragFrame)->Apply(modelSizes);
BENCHMARK(editingZoomFrame)->Apply(modelSizes);
BENCHMARK(editingLoad)->Apply(modelSizes);
BENCHMARK(editingUndo)->Apply(modelSizes);

} // namespace
} // namespace quibra
