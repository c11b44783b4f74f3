/*
 * Checks when a world's steps move its liquid, which bodies hold that liquid up, and that bodies
 * on one spot act as a single wall. These tests step a world and read the places back through a
 * query for everything. The last test needs no world: it checks the geometry that tells whether
 * two turned boxes meet.
 */
#include "platform/physics/liquidScene.hpp"

#include <gmock/gmock.h>

namespace quibra::liquidScene {
namespace {

TEST(PhysicsWorld, MovesNothingUntilStartedOrWhilePaused) {
    PhysicsWorld world;
    ParticleSystem liquid(world, {});
    // At a speed of 45, one step moves it by 1.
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

TEST(PhysicsWorld, HoldsLiquidOnlyWithBodiesThatAreStillThere) {
    Scene scene;
    // Centred at y + 10 and 20 high, a shelf has its top edge at y, where the particle comes to
    // rest.
    const auto shelf = [&](double y) { return Body(scene.world, {{{0, y + 10}, {100, 20}}}); };
    const auto restingPlace = [&] {
        scene.run(30);
        return std::round(scene.liquid.queryBox(everywhere).at(0).y);
    };
    Body first = shelf(50);
    Body second = shelf(100);
    const Body third = shelf(150);
    scene.liquid.create({});
    EXPECT_EQ(restingPlace(), 50);
    // Assigning an empty body takes the old one out of the world, and the particle falls to the
    // next shelf.
    first = {};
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

// A box meets another that it reaches by as little as their edges, also across a corner.
TEST(TurnedBox, OverlapsWhatItReachesAlongEachOfTheirSides) {
    struct Case {
        const char* name;
        TurnedBox other;
        bool overlaps;
    };
    // Spans -50 to 50 across and -10 to 10 down. The second bevel lies about 11.3 from the corner,
    // measured across its length, and is 5 thick on that side. Upright boxes around both would
    // still overlap, so only the bevel's own sides tell them apart.
    const TurnedBox box{{0, 0}, {100, 20}};
    const std::vector<Case> cases{
        {"wall", {{55, 0}, {20, 200}}, true},
        {"edge to edge", {{60, 0}, {20, 200}}, true},
        {"beside", {{61, 0}, {20, 200}}, false},
        {"below", {{0, 21}, {20, 20}}, false},
        {"bevel across the corner", {{-52, 12}, {60, 10}, 45}, true},
        {"bevel past the corner", {{-58, 18}, {60, 10}, 45}, false},
    };
    for (const Case& c : cases) {
        EXPECT_EQ(box.overlaps(c.other), c.overlaps) << c.name;
        EXPECT_EQ(c.other.overlaps(box), c.overlaps) << c.name;
    }
}

} // namespace
} // namespace quibra::liquidScene
