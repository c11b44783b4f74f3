#include "DUV/quibraEngine/elements/container/container.hpp"
#include "DUV/quibraEngine/elements/pipe/pipe.hpp"
#include "platform/core/assets.hpp"
#include "platform/core/json.hpp"

#include "platform/physics/liquidPicture.hpp"
#include "support/modelTesting.hpp"
#include "support/pixels.hpp"
#include <nlohmann/json.hpp>

namespace quibra {
namespace {

using namespace testing;

ModelDriver sample(const std::string& name, const RigOptions& rig = {}) {
    return {readAsset("sampleModels/" + name + ".qbr").value(), {.rig = rig}};
}

ModelDriver sample(const std::string& name, const RigOptions& rig, double particleSize) {
    Json document = Json::parse(readAsset("sampleModels/" + name + ".qbr").value());
    document["_particleSize"] = particleSize;
    return {document.dump(), {.rig = rig}};
}

// The outer edge of a tank's dark outline, as the tank's picture draws it at its own size of
// 358 x 256: straight down the sides, and cut at the lower corners.
struct Outline {
    Box box; // on the screen
    int yDir;

    // How far a point lies outside, in pixels; less than none inside.
    double outside(Point point) const {
        const Point share{(point.x - box.left) / box.width(), (point.y - box.top) / box.height()};
        // At the picture's own size, turned so that the cut corners are below.
        const Point at{358 * std::min(share.x, 1 - share.x),
                       256 * (yDir > 0 ? share.y : 1 - share.y)};
        const Point scale{box.width() / 358, box.height() / 256};
        const double side = (1.5 - at.x) * scale.x;
        const double floor = (at.y - 254.5) * scale.y;
        // The cut's edge runs from (1.5, 230.24) to (25.76, 254.5).
        const Point along =
            Point{24.26 * scale.x, 24.26 * scale.y} / std::hypot(24.26 * scale.x, 24.26 * scale.y);
        const Point from{(at.x - 1.5) * scale.x, (at.y - 230.24) * scale.y};
        const double cut = from.y * along.x - from.x * along.y;
        return std::max({side, floor, cut});
    }
};

// The pixels that the liquid changes, and that lie outside every tank's outline by more than the
// pixel that smooths its edge, outside the pipes, which hold liquid of their own.
int liquidOutsideTheTanks(ModelDriver& app) {
    const Bitmap wet = app.render();
    Group& canvas = app.app().layers.canvas;
    DisplayObject* liquid = nullptr;
    for (const auto& child : canvas.children()) {
        if (dynamic_cast<LiquidPicture*>(child.get()))
            liquid = child.get();
    }
    liquid->setVisible(false);
    const Bitmap& dry = app.render();
    const View view = app.canvas().view().current();
    const auto onScreen = [&](const Box& box) {
        const Point from = view.getZoomedPosition({box.left, box.top});
        const Point to = view.getZoomedPosition({box.right, box.bottom});
        return Box{from.x, from.y, to.x, to.y};
    };
    std::vector<Outline> outlines;
    for (Container* tank : app.model().all<Container>())
        outlines.push_back({onScreen(tank->box()), tank->liquid().shape().yDir});
    std::vector<Box> pipes;
    for (const Pipe* pipe : app.model().all<Pipe>())
        pipes.push_back(onScreen(pipe->box()).widened(2, 2));
    int outside = 0;
    for (const Outline& outline : outlines) {
        // As far out as a drop is drawn.
        const Box around = outline.box.widened(12, 12);
        for (int y = std::max(0, int(around.top)); y < std::min(wet.height, int(around.bottom));
             ++y) {
            for (int x = std::max(0, int(around.left)); x < std::min(wet.width, int(around.right));
                 ++x) {
                const Point centre{x + 0.5, y + 0.5};
                const auto holds = [&](const auto& shape) {
                    if constexpr (std::is_same_v<std::decay_t<decltype(shape)>, Box>)
                        return shape.contains(centre);
                    else
                        return shape.outside(centre) <= 1;
                };
                if (colorDifference(wet.at(x, y), dry.at(x, y)) >= roundingOfColors &&
                    std::ranges::none_of(outlines, holds) && std::ranges::none_of(pipes, holds))
                    ++outside;
            }
        }
    }
    liquid->setVisible(true);
    return outside;
}

// No rim is reached, and the liquid in each tank shows its stock.
void expectTanksThatShowTheirStocks(ModelDriver& app) {
    for (const Container* tank : app.model().all<Container>()) {
        EXPECT_TRUE(tank->isCorrecting()) << tank->title();
        // A particle is a whole unit.
        const double tolerance = std::max(0.05 * std::abs(tank->value()), 0.5);
        EXPECT_NEAR(tank->particleBalance(), tank->value(), tolerance) << tank->title();
    }
}

TEST(Samples, OpenWholeAndRunWithoutReachingARim) {
    struct Case {
        const char* name;
        std::size_t elements;
        const char* stock;
        double atEnd;
    };
    const Case cases[]{{"Rabbit population", 13, "Rabbits", 170 * std::pow(1.015, 100)},
                       {"Savings account", 7, "Savings", 100 * std::pow(1.02, 100)},
                       {"Fishery", 22, "Sea", 420}};
    for (const Case& one : cases) {
        for (const RigOptions& rig : {RigOptions{}, RigOptions{.screen = {667, 375}, .seed = 2}}) {
            SCOPED_TRACE(one.name);
            auto app = sample(one.name, rig);
            EXPECT_THAT(app.model().elements(), SizeIs(one.elements));
            EXPECT_TRUE(isSound(app));
            app.playToEnd();
            EXPECT_NEAR(app.element(one.stock).value(), one.atEnd, 0.1);
            expectTanksThatShowTheirStocks(app);
            EXPECT_THAT(app.host().alerts, IsEmpty());
        }
    }
}

TEST(Samples, TheFisheryRewardsAFleetThatIsNeitherSmallNorLarge) {
    const auto storeWith = [](double boats) {
        auto app = sample("Fishery");
        const Node& slider = app.element("fleet size");
        const auto knobAt = [&](double value) {
            return app.onScreen(slider.position() +
                                Point{0.8 * slider.size().width * (value / 12 - 0.5), 0});
        };
        app.drag(knobAt(3), knobAt(boats));
        app.playToEnd();
        expectTanksThatShowTheirStocks(app);
        return app.element("Cold store").value();
    };
    EXPECT_LT(storeWith(0), 10);
    EXPECT_GT(storeWith(5), 400);
    EXPECT_LT(storeWith(12), 30);
}

// At the start, in the middle and at the end of each sample, on a tablet and on a phone, with each
// size of particle and at three zooms about each tank.
TEST(Samples, ShowNoLiquidOutsideTheirTanks) {
    for (const char* name : {"Rabbit population", "Savings account", "Fishery"}) {
        for (const RigOptions& rig : {RigOptions{}, RigOptions{.screen = {667, 375}, .seed = 2}}) {
            for (const double particleSize : {0.004, 0.006, 0.008}) {
                auto app = sample(name, rig, particleSize);
                const double stopTime = app.model().settings.stopTime;
                app.tap("play");
                for (const double time : {1.0, stopTime / 2, stopTime}) {
                    time < stopTime ? app.waitForTime(time) : app.waitForEnd();
                    const View fitted = app.canvas().view().current();
                    for (const Container* tank : app.model().all<Container>()) {
                        for (const double zoom : {0.5, 1.0, 2.0}) {
                            app.canvas().view().set(View::showing(
                                tank->position(),
                                Point{rig.screen.width / 2, rig.screen.height / 2}, zoom));
                            EXPECT_EQ(liquidOutsideTheTanks(app), 0)
                                << name << ' ' << rig.screen.width << ' ' << particleSize << " at "
                                << time << " by " << tank->title() << ' ' << zoom;
                        }
                    }
                    app.canvas().view().set(fitted);
                }
            }
        }
    }
}

} // namespace
} // namespace quibra
