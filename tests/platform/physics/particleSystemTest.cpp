/*
 * Checks the particle store and its grid, mostly by doing the same work on a slow and obvious
 * model: a plain list of points, a double loop over pairs, a map of marks, or a search for one box
 * at a time. Some tests go through a Scene and its ParticleSystem, others drive ParticleGrid
 * directly. Where a sort or a step stands matters, because it decides whether the searches after
 * it meet sorted particles or also new and destroyed ones.
 */
#include "platform/physics/liquidScene.hpp"

#include <gmock/gmock.h>

#include <cmath>
#include <map>

namespace quibra::liquidScene {
namespace {

using testing::UnorderedElementsAreArray;

// Created, destroyed and moved in turn, so that searches meet sorted, unsorted and destroyed ones.
TEST(ParticleSystem, FindsAndDestroysExactlyWhatAPlainListWould) {
    Scene scene;
    Random& random = scene.random;
    std::vector<Point> list;
    const auto somewhere = [&] {
        return Point{random.between(-300, 300), random.between(-300, 300)};
    };
    for (int turn = 0; turn < 200; ++turn) {
        // Each twentieth turn, the first included, adds fewer than 600 points, the others fewer
        // than 20.
        for (auto left = random.index(turn % 20 == 0 ? 600 : 20); left > 0; --left) {
            // About one point in a hundred is thrown up to 30,000,000 out along each axis, so the
            // particles span an area far larger than the crowd needs.
            list.push_back(somewhere() * (random.index(100) == 0 ? 1e5 : 1));
            scene.liquid.create({list.back()});
        }
        const Point centre = somewhere();
        const double radius = random.between(0, 90);
        const Box box = Box::around(somewhere(), {random.between(0, 200), random.between(0, 200)});
        const auto inBox = [&](Point point) { return box.contains(point); };
        const auto inCircle = [&](Point point) { return distance(point, centre) <= radius; };

        // erase_if shrinks the list and returns how many it took, so one line compares the counts
        // and keeps the list in step with the liquid.
        ASSERT_EQ(scene.liquid.destroyInCircle(centre, radius), std::erase_if(list, inCircle));
        std::vector<Point> expected;
        std::ranges::copy_if(list, std::back_inserter(expected), inBox);
        // In any order: the list holds the points as they were created, the liquid may have sorted
        // them.
        ASSERT_THAT(scene.liquid.queryBox(box), UnorderedElementsAreArray(expected));
        ASSERT_EQ(scene.liquid.countInBox(box), expected.size());
        ASSERT_EQ(scene.liquid.destroyInBox(box), std::erase_if(list, inBox));
        ASSERT_EQ(scene.liquid.count(), list.size());
        // The list can't foretell where a step moves the particles, so it is taken anew from the
        // liquid. In the turns between, new and destroyed particles gather beside the sorted ones.
        if (turn % 7 == 0) {
            scene.run(1);
            list = scene.liquid.queryBox(everywhere);
        }
    }
}

// The boxes' edges lie on particles, or a hair beside them, so that the cells wholly within a box
// and those that it cuts are told apart exactly.
TEST(ParticleSystem, FindsWhatLiesOnTheEdgesOfABoxAsAPlainListWould) {
    Scene scene;
    Random& random = scene.random;
    for (int left = 3000; left > 0; --left)
        scene.liquid.create({{random.between(0, 600), random.between(0, 400)}});
    scene.run(1);
    // Read after the step, so the list has both the final places and the order that the last check
    // below relies on: copy_if keeps that order.
    const std::vector<Point> list = scene.liquid.queryBox(everywhere);
    ASSERT_EQ(list.size(), 3000);
    // Gives back the place itself two times in three, and otherwise the very next double above or
    // below it. An edge on a particle includes it or not exactly as Box::contains() says, and one
    // rounding error in the grid would show.
    const auto beside = [&](double place) {
        const double hair = std::nextafter(place, random.index(2) ? HUGE_VAL : -HUGE_VAL);
        return random.index(3) == 0 ? hair : place;
    };
    for (int turn = 0; turn < 400; ++turn) {
        // Both may be the same particle. The box then has no extent, or a hair may even put its
        // left edge beyond its right one; contains() still decides what is expected.
        const Point one = list[random.index(list.size())];
        const Point other = list[random.index(list.size())];
        const Box box{beside(std::min(one.x, other.x)), beside(std::min(one.y, other.y)),
                      beside(std::max(one.x, other.x)), beside(std::max(one.y, other.y))};
        std::vector<Point> expected;
        std::ranges::copy_if(list, std::back_inserter(expected),
                             [&](Point point) { return box.contains(point); });
        ASSERT_EQ(scene.liquid.countInBox(box), expected.size());
        // Both in the grid's order.
        ASSERT_EQ(scene.liquid.queryBox(box), expected);
    }
}

TEST(ParticleSystem, CopesWithRegionsThatAreEndlessOrNoNumbers) {
    Scene scene;
    // A place that is no number is turned down, which the last line shows isn't counted as a
    // refusal for want of room.
    EXPECT_FALSE(scene.liquid.create({{NAN, 0}}));
    Tank(scene).pour(50);
    scene.run(1);
    // A box with an edge that is no number holds nothing, nor does the next one, whose left edge,
    // 600, lies beyond its right edge, 400. The endless box then finds all 50, so the two before
    // it took none.
    EXPECT_EQ(scene.liquid.destroyInBox({NAN, 0, 1000, 1000}), 0);
    EXPECT_EQ(scene.liquid.destroyInBox({600, 500, 400, 400}), 0);
    EXPECT_EQ(scene.liquid.destroyInBox({-HUGE_VAL, -HUGE_VAL, HUGE_VAL, HUGE_VAL}), 50);
    EXPECT_FALSE(scene.world.wasRefused());
}

TEST(ParticleSystem, SharesALimitWithTheOthersAndRefusesTheRestAtOnce) {
    Scene scene;
    ParticleSystem other(scene.world, {});
    int described = 0;
    // Counts its calls, so that the end of the test can tell whether particles were described that
    // were never created.
    const auto describe = [&] { return ParticleParams{{double(++described), 0}}; };

    EXPECT_EQ(other.createMany(NAN, describe), 0);
    // Fractions are dropped: 49,990 here and 10 in the next line make 50,000, which fills the
    // world exactly. Filling it isn't a refusal yet; the one particle after that is.
    EXPECT_EQ(other.createMany(49'990.9, describe), 49'990);
    EXPECT_EQ(scene.liquid.createMany(10.5, describe), 10);
    EXPECT_FALSE(scene.world.wasRefused());
    EXPECT_FALSE(scene.liquid.create({}));
    EXPECT_TRUE(scene.world.wasRefused());

    scene.world.clearRefusal();
    scene.liquid.clear();
    // Clearing the liquid gives back its own 10 places and leaves the other system's 49,990 taken.
    EXPECT_EQ(scene.world.room(), 10);
    EXPECT_FALSE(scene.world.wasRefused());
    EXPECT_EQ(scene.liquid.createMany(HUGE_VAL, describe), 10);
    EXPECT_TRUE(scene.world.wasRefused());
    // 49,990, then 10, then 10 again: describe ran once for each particle created, and not for the
    // count that is no number or for the endless rest.
    EXPECT_EQ(described, 50'010);
}

TEST(ParticleSystem, NeverMeetsAnotherSystem) {
    // Runs the same scene with or without a second system's particles, all created on one spot.
    // The places of the liquid must agree exactly, so the slightest push from the others would
    // show.
    const auto run = [](int others) {
        Scene scene;
        ParticleSystem other(scene.world, {.radius = 8});
        other.createMany(others, [] { return ParticleParams{{512, 450}}; });
        const Tank tank(scene);
        tank.pour(100);
        scene.run(20);
        return scene.liquid.queryBox(everywhere);
    };
    EXPECT_TRUE(run(0) == run(100));
}

TEST(ParticleGrid, PairsAllNeighboursOnceButOnlyASampleOfTheCrammed) {
    Random random(1);
    const auto scatter = [&](ParticleGrid& grid, int count) {
        for (int i = 0; i < count; ++i)
            grid.add({{random.between(-50, 50), random.between(-50, 50)}});
        grid.sort();
    };
    ParticleGrid grid(10);
    scatter(grid, 250);
    std::vector<std::pair<std::size_t, std::size_t>> expected;
    // Indices refer to the sorted order, so this has to follow the sort in scatter(). Taking one <
    // other lists each pair once; found must therefore hold each pair once too, with the lower
    // index first.
    for (std::size_t one = 0; one < 250; ++one) {
        for (std::size_t other = one + 1; other < 250; ++other) {
            if (distance(grid.particles()[one].position, grid.particles()[other].position) < 10)
                expected.emplace_back(one, other);
        }
    }
    decltype(expected) found;
    for (const auto [first, second] : grid.findPairs())
        found.emplace_back(first, second);
    std::ranges::sort(found);
    EXPECT_EQ(found, expected);

    // Over 20,000 particles now share 100 by 100, about 200 to each square of 10 by 10. Away from
    // the edges each has some 600 neighbours within reach, or about 300 pairs per particle, so
    // staying below 16 means that most are left out.
    scatter(grid, 20'000);
    EXPECT_LT(grid.findPairs().size(), 16 * 20'000);
}

// Row by row of cells, and within a cell in the order that the particles had before, however many
// workers sort them: more than one stretch of particles each.
TEST(ParticleGrid, SortsByCellAndKeepsTheOrderWithinEachCell) {
    constexpr double cell = 10;
    for (const int threads : {1, 4}) {
        WorkerPool workers(threads);
        Random random(2);
        ParticleGrid grid(cell);
        // Notes the order before the sort, sorts, and checks each particle against the one before
        // it. The ranks are taken anew in each call, because the order to keep is the one that the
        // last sort and the changes since have left.
        const auto expectSorted = [&](const char* after) {
            std::map<double, std::size_t> rankOf; // by the particles' marks, in their order
            // Destroyed particles get no rank: the sort must drop them, as the comparison of sizes
            // below checks.
            for (const Particle& particle : grid.particles()) {
                if (!particle.destroyed)
                    rankOf.emplace(particle.velocity.x, rankOf.size());
            }
            grid.sort(workers);
            // The row comes first in the pair, so comparing pairs goes row by row and then from
            // left to right. It reads the bounds as they are after the sort.
            const auto cellOf = [&](Point at) {
                return std::pair(std::floor((at.y - grid.bounds().top) / cell),
                                 std::floor((at.x - grid.bounds().left) / cell));
            };
            const auto rank = [&](const Particle& particle) { return rankOf[particle.velocity.x]; };
            const auto particles = grid.particles();
            ASSERT_EQ(particles.size(), rankOf.size()) << after;
            for (std::size_t i = 1; i < particles.size(); ++i) {
                const auto [one, other] = std::pair(particles[i - 1], particles[i]);
                ASSERT_TRUE(
                    cellOf(one.position) < cellOf(other.position) ||
                    (cellOf(one.position) == cellOf(other.position) && rank(one) < rank(other)))
                    << after << " at " << i << " on " << threads << " threads";
            }
        };
        double mark = 0;
        // The speed serves as a mark that no other particle has, by which each is recognised after
        // it was moved and sorted.
        const auto add = [&](Point at) { grid.add({.position = at, .velocity = {++mark, 0}}); };
        for (int i = 0; i < 10'000; ++i)
            add({random.between(-200, 200), random.between(-100, 100)});
        expectSorted("scattering them");
        // Few change their cell, some of them across the ends of the stretches that the sort
        // works in.
        for (Particle& particle : grid.particles())
            particle.position += {random.between(-0.01, 0.01), random.between(-0.01, 0.01)};
        expectSorted("a short step");
        for (Particle& particle : grid.particles())
            particle.position += {random.between(-0.2, 0.2), random.between(-0.2, 0.2)};
        // Destroys 104 particles, at 0, 97 and so on up to 9,991. With the 30 added next, 9,926
        // are left to sort.
        for (std::size_t index = 0; index < 10'000; index += 97)
            grid.destroy(index);
        for (int i = 0; i < 30; ++i)
            add({random.between(-200, 200), random.between(-100, 100)});
        expectSorted("a step");
        for (int i = 0; i < 15'000; ++i)
            add({random.between(-200, 200), random.between(-100, 100)});
        expectSorted("pouring more than there were");
        // Unlike the steps before, this gives nearly every particle another cell, so little of the
        // old order is of use.
        for (Particle& particle : grid.particles())
            particle.position = {random.between(-200, 200), random.between(-100, 100)};
        expectSorted("shaking them");
    }
}

// Walls search the liquid all at once, particle by particle, and may move what they find: each
// box must find what it would alone, at the place that the boxes before it left the particle.
TEST(ParticleGrid, SearchesManyBoxesAtOnceAsEachAlone) {
    Random random(3);
    ParticleGrid grid(10);
    // Layers far apart make rows that a tall box crosses but mostly holds nothing of.
    for (int i = 0; i < 3'000; ++i) {
        const double layer = 400 * double(random.index(8));
        grid.add({{random.between(-300, 300), layer + random.between(0, 60)}});
    }
    grid.sort();
    // Destroyed after the sort, these still take up their places among the sorted particles, and
    // the search has to pass over them. The 40 added next are in no cell's order yet.
    for (std::size_t index = 0; index < 3'000; index += 13)
        grid.destroy(index);
    for (int i = 0; i < 40; ++i)
        grid.add({{random.between(-300, 300), random.between(0, 3'000)}});
    // The first moves every particle before the others look.
    std::vector<Box> boxes{{-1e9, -1e9, 1e9, 1e9}};
    for (int i = 0; i < 60; ++i) {
        const Point corner{random.between(-400, 400), random.between(-200, 3'200)};
        const Size size = random.chance(0.5) ? Size{random.between(0, 40), random.between(0, 4'000)}
                                             : Size{random.between(0, 700), random.between(0, 50)};
        boxes.push_back({corner.x, corner.y, corner.x + size.width, corner.y + size.height});
    }
    // Lies beyond every particle, even after all the pushes, and so finds nothing.
    boxes.push_back({5'000, 5'000, 6'000, 6'000});
    // Pushes the particle on, by a step that differs from box to box and takes it out of its cell.
    const auto push = [&](ParticleGrid& searched, std::size_t index, std::size_t box) {
        // Goes 0, 7, 14, 21 or 28 across and 12 down, which is more than the cell's 10, so boxes
        // that come later must look at the new place.
        searched.particles()[index].position += Point{7.0 * double(box % 5), 12};
    };

    // Copied before anything moves, so both searches start from the same particles.
    ParticleGrid alone = grid;
    std::vector<std::pair<std::size_t, std::size_t>> expected;
    for (std::size_t box = 0; box < boxes.size(); ++box) {
        alone.forEachIn(boxes[box], [&](std::size_t index) {
            expected.emplace_back(index, box);
            push(alone, index, box);
        });
    }
    // The loop above goes box by box, the search particle by particle. Sorting by particle alone,
    // and stably, keeps the boxes of each particle in their order.
    std::ranges::stable_sort(expected, {}, &std::pair<std::size_t, std::size_t>::first);

    // Made once from the particles as they lie now, although the pushes below move them while it
    // is in use.
    const ParticleGrid::BoxSearch search(grid, boxes);
    std::vector<std::pair<std::size_t, std::size_t>> found;
    // In stretches that begin and end within rows.
    const std::size_t count = grid.particles().size();
    // The 3,040 entries, destroyed ones included, make nine stretches of 333 and a last one of 43.
    for (std::size_t begin = 0; begin < count; begin += 333) {
        search.forEachBetween(begin, std::min(count, begin + 333),
                              [&](std::size_t index, std::size_t box) {
                                  found.emplace_back(index, box);
                                  push(grid, index, box);
                              });
    }
    EXPECT_EQ(found, expected);
    // The first box alone finds the 2,809 living particles, so passing 3,000 shows that the other
    // boxes found some as well.
    EXPECT_GT(expected.size(), 3'000U);
    for (std::size_t index = 0; index < grid.particles().size(); ++index)
        ASSERT_EQ(grid.particles()[index].position, alone.particles()[index].position) << index;
}

} // namespace
} // namespace quibra::liquidScene
