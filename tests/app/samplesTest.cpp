#include "DUV/quibraEngine/elements/container/container.hpp"
#include "platform/core/assets.hpp"
#include "support/modelTesting.hpp"

namespace quibra {
namespace {

using namespace testing;

ModelDriver sample(const std::string& name, const RigOptions& rig = {}) {
    return {readAsset("sampleModels/" + name + ".qbr").value(), {.rig = rig}};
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

} // namespace
} // namespace quibra
