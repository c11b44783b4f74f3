// A library of 500 models of 50 elements each: it must show within half a second, and scroll within
// the frame.
#include "driver/driver.hpp"
#include "modules/jsonFile.hpp"

#include <benchmark/benchmark.h>
#include <nlohmann/json.hpp>

#include <fstream>

namespace quibra {
namespace {

Json elementRecord(int number, Random& random) {
    Json record{{"elementClass", "container"},
                {"title", "container " + std::to_string(number)},
                {"showTitle", true},
                {"unit", "litres"},
                {"description", "What is left in the tank at the end of each day."},
                {"font", "Roboto-Regular"},
                {"liquidColor", {random.unit(), random.unit(), random.unit()}},
                {"_factors", Json::array()},
                {"connectorList", {"connector 1", "connector 2"}}};
    for (const char* key :
         {"xF", "yF", "titleXF", "titleYF", "titleOffsetXF", "titleOffsetYF", "fontSize",
          "titleWidthF", "xDir", "yDir", "handleXDir", "handleYDir", "_initValue"})
        record[key] = random.unit();
    return record;
}

// Writes the whole library to a temporary folder that it owns. A Driver started with options()
// works on that folder, so the library has to be declared before the Driver and outlive it.
class LargeLibrary {
public:
    LargeLibrary() {
        const Path documents = data_.path() / "Documents";
        // An ofstream creates no folders, so this one must exist before the first model is
        // written.
        std::filesystem::create_directory(documents);
        // One generator with a fixed seed runs through all the models, so each run of the
        // benchmark writes the same values.
        Random random(1);
        for (int model = 1; model <= 500; ++model) {
            const std::string name = "Water in the valley, study " + std::to_string(model);
            Json document{{"name", name}, {"_lastSaved", model}};
            // The first push_back finds a null under "_elements" and turns it into an array.
            for (int element = 1; element <= 50; ++element)
                document["_elements"].push_back(elementRecord(element, random));
            // The stream is a temporary, so the file is flushed and closed at the end of this
            // statement, before the next model.
            std::ofstream(documents / (name + ".qbr")) << encodeJSON(document);
        }
    }

    DriverOptions options() const { return {.rig = {.dataFolder = data_.path()}}; }

private:
    TemporaryFolder data_;
};

void waitForLibrary(Driver& app) {
    // Both conditions are needed: the button can already show while the scene is still changing.
    app.waitUntil([&] { return app.shows("new model") && !app.app().scenes.isChanging(); });
}

void libraryFirstShow(benchmark::State& state) {
    const LargeLibrary library;
    // The files are written once, outside the timing. Each round starts a new Driver and also
    // includes taking it down.
    for (auto _ : state) {
        Driver app(library.options());
        waitForLibrary(app);
        app.render();
    }
}

// The library is already on show when the loop starts, so only the handling of the resume event is
// timed.
void libraryResume(benchmark::State& state) {
    const LargeLibrary library;
    Driver app(library.options());
    waitForLibrary(app);
    for (auto _ : state)
        app.runtime().raise(ApplicationResume{});
}

// One frame, drawn at the given density, of scrolling up and down the whole grid.
void libraryScrollFrame(benchmark::State& state) {
    const LargeLibrary library;
    Driver app(library.options());
    waitForLibrary(app);
    constexpr int framesPerSweep = 400;
    int frame = 0;
    for (auto _ : state) {
        // Integer division makes sweeps of 400 frames: frames 0 to 399 scroll by -60 and 400 to
        // 799 by 60, which brings the grid back.
        const double step = frame++ / framesPerSweep % 2 == 0 ? -60 : 60;
        app.runtime().input.postTwoFingers({.position = {500, 400}, .scroll = {0, step}});
        app.frame();
        app.render(static_cast<double>(state.range(0)));
    }
}

BENCHMARK(libraryFirstShow)->Unit(benchmark::kMillisecond);
BENCHMARK(libraryResume)->Unit(benchmark::kMillisecond);
BENCHMARK(libraryScrollFrame)->Arg(1)->Arg(2)->Unit(benchmark::kMillisecond);

} // namespace
} // namespace quibra
