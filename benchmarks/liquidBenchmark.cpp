// What the liquid costs in a frame. At 60 frames a second there are 16.7 ms for everything. The
// threads work at once, so the time is the real one.
#include "platform/display/stage.hpp"
#include "platform/physics/liquidPicture.hpp"
#include "platform/physics/liquidScene.hpp"

#include <benchmark/benchmark.h>

namespace quibra::liquidScene {
namespace {

constexpr Size screen{1024, 768};
constexpr Point middle{512, 384};

// A tank that the given number of the smallest particles fill to about four fifths.
Size roomFor(std::int64_t count) {
    return Size{1000, 750} * std::sqrt(double(count) / 20'000);
}

void pourAndSettle(const Tank& tank, std::int64_t count) {
    tank.pour(static_cast<int>(count));
    tank.scene.run(300);
}

// Each frame is one step and the whole screen drawn, with the tank fitted to it if it is larger.
void measureFrames(benchmark::State& state, const Tank& tank, double density) {
    Graveyard graveyard;
    Stage stage(screen, graveyard);
    auto& picture =
        stage.root().add<LiquidPicture>(tank.scene.world, "DUV/quibraEngine/drop1.png", 0.6);
    const double zoom = std::min(1.0, screen.width / tank.box.width());
    picture.setView(middle * (1 - zoom), zoom);
    tank.scene.liquid.setImageRadius(2 * tank.scene.liquid.radius() * zoom);
    Bitmap bitmap;
    stage.render(bitmap, density);
    for ([[maybe_unused]] auto frame : state) {
        tank.scene.run(1);
        stage.render(bitmap, density);
    }
    state.counters["perParticle"] = {
        double(tank.scene.liquid.count()),
        benchmark::Counter::Flags(benchmark::Counter::kIsIterationInvariantRate |
                                  benchmark::Counter::kInvert)};
}

void roomyLiquid(benchmark::State& state) {
    Scene scene(0.004, 1, static_cast<int>(state.range(2)), PhysicsWorld::particlesPerThread);
    const Tank tank(scene, middle, roomFor(state.range(0)));
    pourAndSettle(tank, state.range(0));
    measureFrames(state, tank, double(state.range(1)));
}

void crammedLiquid(benchmark::State& state) {
    Scene scene(double(state.range(1)) / 1000);
    const Tank tank(scene);
    tank.addLid();
    pourAndSettle(tank, state.range(0));
    measureFrames(state, tank, 1);
}

// A correction deletes particles one small box at a time, just after others were created.
void deleteParticlesOneByOne(benchmark::State& state) {
    Scene scene(0.004);
    const Tank tank(scene, middle, roomFor(20'000));
    pourAndSettle(tank, 20'000);
    const std::vector<Point> settled = scene.liquid.queryBox(everywhere);
    const auto doomed = std::span(settled).last(state.range());
    for ([[maybe_unused]] auto step : state) {
        for (const Point position : doomed)
            scene.liquid.destroyInBox(Box::around(position, {4, 4}));
        for (const Point position : doomed)
            scene.liquid.create({position});
    }
}

// Tanks a hundred screens tall, side by side and each a little above the one before, overlap so
// that every particle lies within reach of the walls of ten tanks, and every wall crosses the rows
// of all their liquid. Each frame is one step, not drawn.
void tallTanks(benchmark::State& state) {
    Scene scene(0.008, 1, static_cast<int>(state.range()), PhysicsWorld::particlesPerThread);
    const Size size{0.35 * screenWidth, 100 * screen.height};
    std::vector<Tank> tanks;
    for (int column = 0; column < 10; ++column) {
        for (int row = 0; row < 10; ++row) {
            const Point centre{(column - 4.5) * 0.4 * screenWidth,
                               (row * 1.05 * screen.height) - size.height / 2};
            tanks.emplace_back(scene, middle + centre, size).pour(490);
        }
    }
    scene.run(50);
    for ([[maybe_unused]] auto frame : state)
        scene.run(1);
}

constexpr int frames = 200;

BENCHMARK(roomyLiquid)
    ->ArgNames({"particles", "density", "threads"})
    ->ArgsProduct({{5'000, 20'000, 50'000}, {1, 2}, {1, 2, 4, 8}})
    ->Iterations(frames)
    ->UseRealTime();
BENCHMARK(crammedLiquid)
    ->ArgNames({"particles", "thousandths"})
    ->ArgsProduct({{20'000, 50'000}, {4, 8}})
    ->Iterations(frames);
BENCHMARK(tallTanks)->ArgNames({"threads"})->Arg(1)->Arg(8)->Iterations(frames)->UseRealTime();
BENCHMARK(deleteParticlesOneByOne)->Arg(5'000)->Iterations(frames);

} // namespace
} // namespace quibra::liquidScene
