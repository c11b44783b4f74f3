// What it costs to draw a whole frame of the app's typical screens.
#include "platform/core/random.hpp"
#include "platform/display/image.hpp"
#include "platform/display/shapes.hpp"
#include "platform/display/stage.hpp"
#include "platform/display/text.hpp"

#include <benchmark/benchmark.h>

namespace quibra {
namespace {

// Members initialise in this order, which matters: the stage takes the graveyard, and the canvas
// group is created inside the stage's root. The elements of a model go into that group, so one
// call on it moves or scales them all.
struct Screen {
    Graveyard graveyard;
    Stage stage{{1024, 768}, graveyard};
    Group& canvas = stage.root().add<Group>();
    Random random{1};

    Screen() {
        Rect& backdrop = stage.root().add<Rect>(stage.size(), colors::paper);
        backdrop.setAnchor(anchors::topLeft);
        // The canvas was added by its member initialiser, before this body runs, so without this
        // step the backdrop would lie in front of the model.
        backdrop.toBack();
    }

    // Braces evaluate left to right, so x is drawn before y. With the fixed seed, each Screen gets
    // the same sequence of places.
    Point somewhere() { return {random.between(60, 960), random.between(60, 700)}; }

    Group& addElement(Point position) {
        Group& element = canvas.add<Group>();
        element.setCached(true);
        element.setPosition(position);
        return element;
    }

    // Draws a frame after each call of `step`, which is told the number of the frame.
    void measure(benchmark::State& state, const std::function<void(int)>& step) {
        Bitmap bitmap;
        // The first picture is drawn before the timed loop, so the cost of filling the caches and
        // the bitmap for the first time stays out of the figures.
        stage.render(bitmap, 1);
        int frame = 0;
        for ([[maybe_unused]] auto iteration : state) {
            step(++frame);
            // Asks for the bounds after the change and before the drawing, so that working them
            // out counts in the frame. DoNotOptimize keeps the compiler from dropping the unused
            // result.
            benchmark::DoNotOptimize(canvas.contentBounds());
            stage.render(bitmap, 1);
        }
    }
};

void addConnector(Screen& screen) {
    const Point from = screen.somewhere();
    // Only 0.6 of the way to a second random place, so the end still lies within the range of
    // somewhere().
    const Point span = (screen.somewhere() - from) * 0.6;
    std::vector<Point> curve;
    for (int step = 0; step <= 100; ++step) {
        const double t = step / 100.0;
        // The last term pushes the point sideways, by nothing at the ends and by a quarter of the
        // span in the middle. A span of (400, 0) gives (200, -100) from the start at t = 0.5.
        curve.push_back(from + span * t + Point{span.y, -span.x} * (t * (1 - t)));
    }
    // The group stays at the origin because the curve's points are already in the canvas's
    // coordinates.
    Group& connector = screen.addElement({});
    connector.add<Line>(curve, Stroke{9, Color::hex(0x2266CC)});
    auto& head = connector.add<Polygon>(std::vector<Point>{{-22, -18}, {-22, 18}, {6, 0}});
    head.setStroke({3.6});
    head.setPosition(curve.back());
    connector.add<Image>("images/positiveSymbol.png", Size{20, 20}).setPosition(curve[85]);
}

void addAuxiliary(Screen& screen, int number) {
    Group& element = screen.addElement(screen.somewhere());
    if (number % 2 == 0)
        element.add<Circle>(30).setStroke({4});
    else
        element.add<Rect>(Size{120, 50}, colors::white, 25).setStroke({4});
    element.add<Image>("images/addition.png", Size{30, 30});
    element.add<Text>("Auxiliary " + std::to_string(number), TextStyle{.size = 17.5}).setY(45);
    element.add<Text>("12.5", TextStyle{.size = 14}).setY(-42);
}

// Each round adds two elements, so 200 gives 100 connectors and 100 auxiliaries, and an odd number
// is rounded down. The last one added is an auxiliary, which dragAnElement moves.
void addModel(Screen& screen, std::int64_t elements) {
    for (int number = 0; number < elements / 2; ++number) {
        addConnector(screen);
        addAuxiliary(screen, number);
    }
}

void dragAnElement(benchmark::State& state) {
    Screen screen;
    addModel(screen, state.range());
    screen.measure(state,
                   [&](int) { screen.canvas.children().back()->setPosition(screen.somewhere()); });
}

void panAModel(benchmark::State& state) {
    Screen screen;
    addModel(screen, state.range());
    screen.measure(state, [&](int frame) { screen.canvas.setX(100 * std::sin(frame * 0.05)); });
}

void zoomAModel(benchmark::State& state) {
    Screen screen;
    addModel(screen, state.range());
    // The scale swings between 2/3 and 4/3, once in about 126 frames.
    screen.measure(state,
                   [&](int frame) { screen.canvas.setScale(1 + std::sin(frame * 0.05) / 3); });
}

// Every label and every graph changes in every frame.
void playWithGraphs(benchmark::State& state) {
    Screen screen;
    std::vector<Text*> labels;
    for (int number = 0; number < 10; ++number) {
        Group& element = screen.addElement(screen.somewhere());
        if (number < 3)
            element.add<Image>("images/modelElements/container2.png", Size{240, 320});
        labels.push_back(&element.add<Text>("", TextStyle{.size = 20}));
    }
    screen.canvas.add<Image>("images/sidePanelBkg.png", Size{320, 768}).setPosition({864, 384});
    std::vector<Line*> graphs;
    for (int number = 0; number < 6; ++number) {
        graphs.push_back(&screen.canvas.add<Line>(std::vector<Point>{}, Stroke{3, colors::red}));
        // Six bands of 128 fill the height of 768, with each graph on the middle line of its band.
        // The swing of 50 stays inside the half band of 64, and 300 points from x = 714 end at
        // 1013.
        graphs.back()->setPosition({714, 64.0 + 128 * number});
    }
    screen.measure(state, [&](int frame) {
        for (Text* label : labels)
            label->setText(std::to_string(frame * 1.37));
        std::vector<Point> points;
        // Adding the frame to the step shifts the wave by one point per frame, so no graph can
        // keep its old points.
        for (int step = 0; step < 300; ++step)
            points.push_back({1.0 * step, 50 * std::sin((step + frame) * 0.05)});
        for (Line* graph : graphs)
            graph->setPoints(points);
    });
}

void scrollTiles(benchmark::State& state) {
    Screen screen;
    // The clip sits on the canvas and the scrolling on the group inside it, so the window stays
    // still while the tiles move.
    screen.canvas.setClip(Box{0, 100, 1024, 768});
    Group& content = screen.canvas.add<Group>();
    for (int number = 0; number < state.range(); ++number) {
        Group& tile = content.add<Group>();
        const int row = number / 4;
        // Four tiles to a row: number 5 is in row 1, column 1, at (390, 400).
        tile.setPosition({140.0 + 250 * (number % 4), 200.0 + 200 * row});
        tile.add<Image>("images/fileRect.png", Size{230, 180});
        tile.add<Text>("Model " + std::to_string(number), TextStyle{.size = 22, .wrapWidth = 200});
    }
    // Slides up by a fraction of a unit per frame to about -185, then jumps back to 0 at every
    // 500th frame.
    screen.measure(state, [&](int frame) { content.setY(-0.37 * (frame % 500)); });
}

BENCHMARK(dragAnElement)->Arg(200)->Arg(1000);
BENCHMARK(panAModel)->Arg(200);
BENCHMARK(zoomAModel)->Arg(20)->Arg(200);
BENCHMARK(playWithGraphs);
BENCHMARK(scrollTiles)->Arg(20)->Arg(520);

} // namespace
} // namespace quibra
