#include "platform/physics/liquidScene.hpp"

#include <gmock/gmock.h>

namespace quibra::liquidScene {
namespace {

using testing::ElementsAre;
using testing::IsEmpty;

struct Named : Scope {
    explicit Named(std::string text) : name(std::move(text)) {}
    std::string name;
};

TEST(PhysicsWorld, MovesNothingUntilStartedOrWhilePaused) {
    PhysicsWorld world;
    ParticleSystem liquid(world, {});
    liquid.create({{0, 0}, {45, 0}});
    const auto stepped = [&] {
        world.step();
        return liquid.queryBox(everywhere).at(0).x;
    };
    EXPECT_EQ(stepped(), 0);
    world.start();
    EXPECT_NEAR(stepped(), 1, 1e-9);
    world.pause();
    EXPECT_NEAR(stepped(), 1, 1e-9);
}

TEST(PhysicsWorld, HoldsLiquidOnlyWithBodiesThatAreSolidAndStillThere) {
    Scene scene;
    const auto shelf = [&](double y, bool isSensor) {
        return Body(scene.world, {{{0, y + 10}, {100, 20}}, isSensor});
    };
    const auto restingPlace = [&] {
        scene.run(30);
        return std::round(scene.liquid.queryBox(everywhere).at(0).y);
    };
    const Body sensor = shelf(10, true);
    Body first = shelf(50, false);
    Body second = shelf(100, true);
    const Body third = shelf(150, false);
    scene.liquid.create({});
    EXPECT_EQ(restingPlace(), 50);
    first.setSensor(true);
    second.setSensor(false);
    EXPECT_EQ(restingPlace(), 100);
    second = {};
    EXPECT_EQ(restingPlace(), 150);
}

// As tanks stacked one on another are: the liquid in them moves as in one.
TEST(PhysicsWorld, BodiesOnTheVerySameSpotAreOneWall) {
    const auto settled = [](int tanks) {
        Scene scene;
        std::vector<Tank> stacked;
        for (int i = 0; i < tanks; ++i)
            stacked.emplace_back(scene);
        stacked.front().pour(300);
        scene.run(60);
        return scene.liquid.queryBox(everywhere);
    };
    EXPECT_EQ(settled(3), settled(1));
}

class Collisions : public testing::Test {
protected:
    void addBody(std::string name, TurnedBox shape, int group = 0) {
        elements.push_back(std::make_unique<Named>(std::move(name)));
        bodies.emplace_back(scene.world,
                            BodyParams{shape, false, group, Handle<Named>(*elements.back())});
    }
    void placeSensor(Point centre) {
        sensor = Body(scene.world, {{centre, {100, 20}}, true, -2});
        sensor.onCollisionBegan(listening, [this](const BodyParams& other) {
            reaction();
            const Named* element = other.elementAs<Named>();
            touched.push_back(element ? element->name : "nobody's");
        });
    }
    std::vector<std::string> step() {
        scene.run(1);
        return std::exchange(touched, {});
    }

    Scene scene;
    Scope listening;
    std::vector<std::unique_ptr<Named>> elements;
    std::vector<Body> bodies;
    Body sensor;
    std::function<void()> reaction = [] {};
    std::vector<std::string> touched;
};

TEST_F(Collisions, BeginOnceForEachNewPairOutsideTheGroup) {
    addBody("wall", {{55, 0}, {20, 200}});
    addBody("same group", {{0, 0}, {20, 20}}, -2);
    addBody("bevel across the corner", {{-52, 12}, {60, 10}, 45});
    addBody("bevel past the corner", {{-58, 18}, {60, 10}, 45});
    placeSensor({0, 0});
    EXPECT_THAT(step(), ElementsAre("wall", "bevel across the corner"));
    EXPECT_THAT(step(), IsEmpty());

    addBody("late", {{0, 0}, {5, 5}}, -1);
    elements.pop_back();
    EXPECT_THAT(step(), ElementsAre("nobody's"));

    placeSensor({80, 0});
    EXPECT_THAT(step(), ElementsAre("wall"));
    placeSensor({80, 0});
    listening.reset();
    EXPECT_THAT(step(), IsEmpty());
}

TEST_F(Collisions, MayDestroyEitherBody) {
    addBody("one", {{0, 0}, {20, 20}});
    addBody("two", {{10, 0}, {20, 20}});
    placeSensor({0, 0});
    reaction = [this] { sensor = {}; };
    EXPECT_THAT(step(), ElementsAre("one"));

    placeSensor({0, 0});
    reaction = [this] { bodies.clear(); };
    EXPECT_THAT(step(), ElementsAre("one"));
}

} // namespace
} // namespace quibra::liquidScene
