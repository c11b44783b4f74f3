/*
 * Judges the liquid by what can be measured from outside: levels, room per particle, mean speed
 * and counts in boxes. A test builds a Scene, adds walls and particles, runs a fixed number of
 * world steps, at 45 to the second, and compares the measures with bounds. Most helpers only query
 * the liquid, whereas wetsRim also feeds and runs it. The y axis points down, so the top of the
 * liquid is its least y.
 */
#include "platform/physics/liquidScene.hpp"

#include <gmock/gmock.h>

#include <numeric>

namespace quibra::liquidScene {
namespace {

using testing::AllOf;
using testing::DoubleNear;
using testing::Each;
using testing::Gt;
using testing::Lt;

constexpr std::array seeds{1, 2, 3};
constexpr std::array particleSizes{0.004, 0.006, 0.008};
// A model step spans two steps of the physics.
constexpr int framesPerStep = 2;

// How high the liquid stands in each of several columns, as shares of the tank's height.
std::vector<double> levels(const Tank& tank) {
    // A double, so that column / columns is a true division: column 3 starts at 0.375 of the
    // width, where integers would give 0.
    constexpr double columns = 8;
    std::vector<double> levels;
    for (int column = 0; column < columns; ++column) {
        const Box strip{tank.box.at({column / columns, 0}).x, everywhere.top,
                        tank.box.at({(column + 1) / columns, 0}).x, tank.box.bottom};
        // A column without particles keeps this value and so reports a level of 0. The strip has
        // no upper end at the rim, so a drop above the tank gives a level over 1.
        double top = tank.box.bottom;
        for (const Point position : tank.scene.liquid.queryBox(strip))
            top = std::min(top, position.y);
        levels.push_back((tank.box.bottom - top) / tank.box.height());
    }
    return levels;
}

// A tank that this many of the smallest particles fill to about four fifths at rest.
Size roomFor(int count) {
    // For 20,000 particles this is 1000 by 750. Their radius is 0.004 * 1024, about 4.1, so at 1.8
    // radii squared each they cover some 604,000 of 750,000, which is four fifths. The root scales
    // both sides so that the area grows with the count.
    return Size{1000, 750} * std::sqrt(count / 20'000.0);
}

// The surface in each of several columns away from the corners, as the top of the layer under
// the topmost particles, so that a drop in flight does not count.
std::vector<double> surfaces(const Tank& tank) {
    constexpr int columns = 16;
    const double radius = tank.scene.liquid.radius();
    const double width = 0.84 * tank.box.width() / columns;
    // How many particles fit side by side in a column. In a tank 1000 wide a column is 52.5 wide
    // and a particle of the smallest size 8.2, which gives 6, so the six topmost are passed over
    // and the seventh marks the surface.
    const auto layer = static_cast<std::size_t>(width / (2 * radius));
    std::vector<double> surfaces;
    for (int column = 0; column < columns; ++column) {
        const double left = tank.box.at({0.08, 0}).x + column * width;
        std::vector<Point> places =
            tank.scene.liquid.queryBox({left, everywhere.top, left + width, tank.box.bottom});
        std::ranges::sort(places, {}, &Point::y);
        // With no more particles than one layer the index would run past the end, so such a column
        // counts as empty, with its surface at the bottom.
        surfaces.push_back(places.size() > layer ? places[layer].y : tank.box.bottom);
    }
    return surfaces;
}

double slopeInRadii(const Tank& tank) {
    // Given a range, minmax returns copies of the values, so the temporary vector need not outlive
    // this line. The names refer to y: lowest is the surface that stands highest.
    const auto [lowest, highest] = std::ranges::minmax(surfaces(tank));
    return (highest - lowest) / tank.scene.liquid.radius();
}

// The room that each particle in a box takes, in radii squared: about 1.8 at rest.
double roomOfEachIn(const Tank& tank, const Box& box) {
    const double radius = tank.scene.liquid.radius();
    // Less room means tighter packing. Circles that just touch in a square grid would take 4, so
    // the liquid at rest overlaps well within that.
    return box.width() * box.height() / tank.scene.liquid.countInBox(box) / (radius * radius);
}

double meanSpeed(const ParticleSystem& liquid) {
    double sum = 0;
    for (const Particle& particle : liquid.particles())
        sum += length(particle.velocity);
    // Without particles this is 0 / 0, which is not a number, and then a comparison with a bound
    // fails rather than passes.
    return sum / liquid.count();
}

// Calls `feed` with the rate until the total is reached, then lets the waves run out.
bool wetsRim(const Tank& tank, int total, int rate, const std::function<void(int)>& feed) {
    constexpr int stepsAfterwards = 25;
    // The clamp cuts the last portion to fit: 400 at a rate of 7 makes 57 full portions and one of
    // 1. After that, feed is still called with 0 for 25 more steps, which keeps a pipe carrying
    // its remaining particles into the tank.
    for (int fed = 0; fed < total + stepsAfterwards * rate; fed += rate) {
        feed(std::clamp(total - fed, 0, rate));
        for (int frame = 0; frame < framesPerStep; ++frame) {
            tank.scene.run(1);
            // Looked at after each frame, not each model step, so that a short splash is not
            // missed.
            if (tank.isRimWet())
                return true;
        }
    }
    return false;
}

TEST(Liquid, SettlesLevelAndStillAtHalfHeightWithinTwoSeconds) {
    for (const int seed : seeds) {
        // Far out on the canvas it behaves just the same.
        for (const Point centre : {Point{512, 384}, Point{-3e7, 5e7}}) {
            Scene scene(0.008, seed);
            const Tank tank(scene, centre);
            tank.pour(300);
            scene.run(90);
            EXPECT_EQ(tank.count(), 300);
            EXPECT_THAT(levels(tank), Each(DoubleNear(0.485, 0.02)));
            EXPECT_LT(meanSpeed(scene.liquid), 4);
        }
    }
}

TEST(Liquid, KeepsItsVolumeAtDepth) {
    Scene scene(0.004);
    const Tank tank(scene, {512, 384}, {120, 1000});
    tank.pour(2400);
    scene.run(200);
    const double radius = scene.liquid.radius();
    // The area the liquid covers, from the level of a column in the middle and the width less a
    // radius at each side.
    const double area = (tank.box.width() - 2 * radius) * tank.box.height() * levels(tank)[4];
    EXPECT_THAT(area / 2400 / (radius * radius), DoubleNear(1.9, 0.2));
    EXPECT_LT(meanSpeed(scene.liquid), 10);
}

TEST(Liquid, ABigTankIsLevelAndAtRestThreeSecondsAfterItIsPoured) {
    Scene scene(0.004);
    const Tank tank(scene, {512, 384}, roomFor(50'000));
    tank.pour(50'000);
    scene.run(135);
    EXPECT_LT(slopeInRadii(tank), 3);
    const std::vector<double> tops = surfaces(tank);
    const double surface = std::accumulate(tops.begin(), tops.end(), 0.0) / double(tops.size());
    // The middle four fifths of the width, from the mean surface down to just about the floor, so
    // that neither corners nor air distort the room per particle.
    const Box pool{tank.box.at({0.1, 0}).x, surface, tank.box.at({0.9, 0}).x,
                   tank.box.bottom - 0.02 * tank.box.height()};
    EXPECT_THAT(roomOfEachIn(tank, pool), DoubleNear(1.8, 0.15));
    EXPECT_LT(meanSpeed(scene.liquid), 10);
}

TEST(Liquid, AFastStreamNeitherPacksThePoolNorHeapsItForLong) {
    Scene scene(0.004);
    const Tank tank(scene, {512, 384}, roomFor(20'000));
    const Pipe pipe(tank);
    constexpr int rate = 84;
    constexpr int steps = 200;
    const double radius = scene.liquid.radius();
    const Box nearFloor{tank.box.at({0.1, 0}).x,
                        tank.box.bottom - 0.02 * tank.box.height() - 25 * radius,
                        tank.box.at({0.9, 0}).x, tank.box.bottom - 0.02 * tank.box.height()};
    for (int step = 0; step < steps; ++step) {
        pipe.carry(rate);
        scene.run(framesPerStep);
        // By step 100 the pipe has taken in 8,400 particles, enough for a pool deeper than the 25
        // radii that are measured. While the stream runs some squeezing is allowed, 1.45; after
        // three seconds of rest the bound rises to 1.65.
        if (step >= steps / 2 && step % 20 == 0) {
            EXPECT_GT(roomOfEachIn(tank, nearFloor), 1.45) << step;
        }
    }
    scene.run(135);
    EXPECT_LT(slopeInRadii(tank), 3);
    EXPECT_GT(roomOfEachIn(tank, nearFloor), 1.65);
}

TEST(Liquid, FillsTheTankAndThenSpillsOverTheRim) {
    for (const int seed : seeds) {
        Scene scene(0.008, seed);
        const Tank tank(scene);
        const auto addAtFloor = [&](int count) { tank.addAtFloor(count); };
        // These 550 must stay below the rim. The loop after it adds 350 more, 900 in all, which is
        // too many: up to 700 may remain and over 150 must have fallen past the tank's bottom.
        EXPECT_FALSE(wetsRim(tank, 550, 10, addAtFloor));
        for (int step = 0; step < 35; ++step) {
            addAtFloor(10);
            scene.run(framesPerStep);
        }
        scene.run(150);
        EXPECT_TRUE(tank.isRimWet());
        EXPECT_THAT(tank.count(), AllOf(Gt(550), Lt(700)));
        const Box below{everywhere.left, tank.box.bottom, everywhere.right, everywhere.bottom};
        EXPECT_GT(scene.liquid.countInBox(below), 150);
    }
}

// The parameter is the rate: how many particles are fed in each model step.
class FillingTo400 : public testing::TestWithParam<int> {};

TEST_P(FillingTo400, FromTheFloorLeavesTheRimDry) {
    for (const int seed : seeds) {
        Scene scene(0.008, seed);
        const Tank tank(scene);
        EXPECT_FALSE(wetsRim(tank, 400, GetParam(), [&](int count) { tank.addAtFloor(count); }));
        EXPECT_EQ(tank.count(), 400);
    }
}

TEST_P(FillingTo400, FromAPipeLeavesTheRimDry) {
    for (const int seed : seeds) {
        Scene scene(0.008, seed);
        const Tank tank(scene);
        const Pipe pipe(tank);
        EXPECT_FALSE(wetsRim(tank, 400, GetParam(), [&](int count) { pipe.carry(count); }));
        // Particles may still be under way in the pipe, so only the sum is exact. The pipe removes
        // those at its outlet and creates as many beyond the tank's wall, which must neither lose
        // nor double one.
        EXPECT_EQ(tank.count() + pipe.count(), 400);
        EXPECT_GT(tank.count(), 370);
    }
}

INSTANTIATE_TEST_SUITE_P(AtARateOf, FillingTo400, testing::Values(1, 3, 7, 10, 15, 30),
                         testing::PrintToStringParamName());

TEST(Liquid, RunsThroughAPipeAsATrickleAndAsAFlood) {
    for (const double size : particleSizes) {
        for (const int rate : {1, 30}) {
            Scene scene(size);
            const Tank tank(scene);
            const Pipe pipe(tank);
            // The trickle brings 120 particles in all, the flood 480, and over a third of them
            // must have reached the tank.
            const int steps = rate == 1 ? 120 : 16;
            for (int step = 0; step < steps; ++step) {
                pipe.carry(rate);
                scene.run(framesPerStep);
            }
            EXPECT_EQ(tank.count() + pipe.count(), steps * rate) << size << " at " << rate;
            EXPECT_GT(tank.count(), steps * rate / 3) << size << " at " << rate;
        }
    }
}

TEST(Liquid, PassesNoWallOrCornerAtAnySpeedOrPressure) {
    for (const double size : particleSizes) {
        Scene scene(size);
        const Tank tank(scene);
        tank.addLid();
        tank.pour(3000);
        for (const double speed : {500.0, 3000.0, 1e5, HUGE_VAL}) {
            // One push into each corner, with three frames to break out. HUGE_VAL makes the speed
            // infinite, which the liquid must survive as well.
            for (const Point direction : {Point{1, 1}, {-1, -1}, {-1, 1}, {1, -1}}) {
                scene.liquid.setVelocityInBox(everywhere, direction * speed);
                scene.run(3);
            }
        }
        EXPECT_EQ(scene.liquid.countInBox(tank.box.widened(-7, -9)), 3000) << size;
    }
}

TEST(Liquid, CrammedUnderALidFillsTheWholeTankWithoutBoiling) {
    Scene scene;
    const Tank tank(scene);
    tank.addLid();
    // At rest 9,000 particles of this size would need about twelve times the tank's area, so they
    // are under far more pressure than a normal filling gives.
    tank.pour(9000);
    scene.run(60);
    const Box underLid{tank.box.left, tank.box.top, tank.box.right, tank.box.top + 60};
    EXPECT_GT(scene.liquid.countInBox(underLid), 200);
    EXPECT_LT(meanSpeed(scene.liquid), 60);
}

TEST(Liquid, StaysInAWedgeOfThinWalls) {
    Scene scene;
    // Both walls are a tenth of a point thick and rise from the origin, 10 degrees to either side
    // of upright. At a height of 200 the gap reaches about 35 to each side, so particles born
    // within 20 start inside the wedge.
    scene.addWall({0, 0}, {0.1, 0.5}, {600, 0.1}, -80);
    scene.addWall({0, 0}, {0.1, 0.5}, {600, 0.1}, -100);
    scene.liquid.createMany(50, [&] {
        return ParticleParams{{scene.random.between(-20, 20), -200}, {0, 5000}, pink};
    });
    scene.run(60);
    EXPECT_EQ(scene.liquid.countInBox({-50, -250, 50, 0}), 50);
}

TEST(Liquid, PartsCoincidentParticlesCalmly) {
    for (const int count : {2, 300}) {
        Scene scene;
        const Tank tank(scene);
        // Particles at one point have no direction in which to part, and their velocity is not
        // even a number. Neither may spread or fling them over the rim.
        scene.liquid.createMany(count, [] { return ParticleParams{{512, 450}, {NAN, 0}, pink}; });
        EXPECT_FALSE(wetsRim(tank, 0, 1, [](int) {}));
        EXPECT_EQ(tank.count(), count);
        // A box this small around a particle holds that particle alone, so no two are left on top
        // of each other.
        for (const Point position : scene.liquid.queryBox(everywhere))
            EXPECT_EQ(scene.liquid.countInBox(Box::around(position, {4, 4})), 1);
    }
}

TEST(Liquid, BornInAWallLeavesByTheNearestFreeFaceWithoutSpeed) {
    struct Case {
        Point born;
        Point freed;
    };
    // The walls overlap: the first spans 0 to 100 by 0 to 20, the second 80 to 120 by -95 to 5.
    // From {90, 8} the top is nearest, 8 away, but the second wall covers it, so the way out is
    // the right face, 10 away.
    for (const auto [born, freed] :
         {Case{{50, 3}, {50, 0}}, Case{{50, 18}, {50, 20}}, Case{{2, 10}, {0, 10}},
          Case{{85, -1}, {80, -1}}, Case{{90, 8}, {100, 8}}}) {
        Scene scene;
        scene.world.setGravity({});
        scene.addWall({0, 0}, anchors::topLeft, {100, 20});
        scene.addWall({80, 5}, anchors::bottomLeft, {40, 100});
        scene.liquid.create({born});
        // Without gravity, a particle pushed out with any speed would have drifted off its face in
        // these ten steps.
        scene.run(10);
        EXPECT_LT(distance(scene.liquid.queryBox(everywhere).at(0), freed), 0.01);
    }
}

TEST(Liquid, FallsFreelyAndSlidesWithoutFriction) {
    Scene scene;
    scene.addWall({0, 0}, anchors::topLeft, {1000, 20});
    scene.liquid.create({{-500, 0}});
    scene.liquid.create({{0, -1}, {90, 0}});
    scene.run(30);
    const double seconds = 30.0 / 45;
    // The fall is half the acceleration times the time squared: 2 * 19.6 * 30 is 1176, and over
    // two thirds of a second that makes about 261. The leading 2 is the gravityScale that Scene
    // sets.
    EXPECT_NEAR(scene.liquid.queryBox({-501, 0, -499, 1000}).at(0).y,
                2 * 19.6 * 30 * seconds * seconds / 2, 3);
    EXPECT_NEAR(scene.liquid.queryBox({0, -1, 1000, 0}).at(0).x, 90 * seconds, 0.01);
}

TEST(Liquid, ViscousParticlesHoldEachOtherBackMoreThanWater) {
    const auto speedLeft = [](ParticleKind kind) {
        Scene scene;
        scene.world.setGravity({});
        scene.liquid.create({{0, 0}, {20, 0}, pink, kind});
        // 13 apart is less than two radii, 16.4, so the two act on each other as they pass in
        // opposite directions.
        scene.liquid.create({{0, 13}, {-20, 0}, pink, kind});
        scene.run(3);
        return meanSpeed(scene.liquid);
    };
    EXPECT_LT(speedLeft(ParticleKind::Viscous), 0.7 * speedLeft(ParticleKind::Water));
}

TEST(Liquid, MixesColoursInProportion) {
    Scene scene;
    const Tank tank(scene);
    tank.pour(150, {1, 0, 0});
    tank.pour(50, {0, 0, 1});
    scene.run(200);
    double red = 0;
    for (const Particle& particle : scene.liquid.particles()) {
        EXPECT_NEAR(particle.color[0], 0.75, 0.12);
        red += particle.color[0];
    }
    // Mixing moves colour between particles but makes and loses none, so the red of the 150 stays
    // 150 in sum, while each of the 200 nears 150 / 200.
    EXPECT_NEAR(red, 150, 0.01);
}

TEST(Liquid, RepeatsARunExactlyWhetherOrNotItIsWatched) {
    const auto run = [](int seed, bool watched) {
        Scene scene(0.008, seed);
        const Tank tank(scene);
        const Pipe pipe(tank);
        tank.pour(200);
        for (int step = 0; step < 30; ++step) {
            pipe.carry(7);
            if (watched)
                tank.count();
            scene.run(framesPerStep);
        }
        return scene.liquid.queryBox(everywhere);
    };
    EXPECT_TRUE(run(1, false) == run(1, true));
    // A different seed must give a different result; otherwise the equality above would prove
    // nothing.
    EXPECT_FALSE(run(1, false) == run(2, false));
}

} // namespace
} // namespace quibra::liquidScene
