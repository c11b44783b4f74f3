// What the liquid does in a run.
#include "DUV/quibraEngine/elements/container/container.hpp"
#include "DUV/quibraEngine/elements/pipe/pipe.hpp"
#include "support/pixels.hpp"
#include "support/runs.hpp"

namespace quibra {
namespace {

ParticleSystem& liquidOf(ModelDriver& app) {
    return app.engine().fluidInfra().particleSystem();
}

Sketch stepsOfSize(double count, double particleSize) {
    return steps(count).with("_particleSize", particleSize);
}

// Liquid is neither made nor lost between two tanks that hold 500 together, for three particle
// sizes, slow and fast flows in both directions, and the second tank on either side of the first.
TEST(RunLiquid, StaysInTheGlassAndEndsAsTheStocksWhicheverWayItRuns) {
    for (const double size : {0.008, 0.006, 0.004}) {
        for (const double rate : {0.4, 3.0, -3.0, -0.4}) {
            for (const double sinkX : {0.52, -0.9}) {
                SCOPED_TRACE(testing::Message() << size << ' ' << rate << ' ' << sinkX);
                auto app = editing({container("a", 250).at(0, 0), container("b", 250).at(sinkX, 0),
                                    pipe("p", rate).from("a").to("b").canGoNegative()},
                                   stepsOfSize(60, size));
                auto& a = app.element<Container>("a");
                auto& b = app.element<Container>("b");
                auto& between = app.element<Pipe>("p");
                startRun(app);
                app.waitForTime(59);
                // One step before the end some liquid must be on its way, but less than 40 steps'
                // worth of flow: under 16 particles at a rate of 0.4 and under 120 at 3.
                EXPECT_GT(between.countParticles(), 0);
                EXPECT_LT(between.countParticles(), 40 * std::abs(rate));
                // Each particle is counted in exactly one of the two tanks or the pipe, so one
                // that had leaked out would upset the sum.
                EXPECT_EQ(a.particleBalance() + b.particleBalance() + between.countParticles(),
                          liquidOf(app).count());
                // Particles are whole and the flow is not, so the total may be off by one while
                // the run goes on.
                EXPECT_NEAR(liquidOf(app).count(), 500, 1);

                app.waitForEnd();
                // At the end the tanks match the stocks exactly, for example 250 - 60 * 0.4 = 226
                // and 274. As these add up to 500, nothing is left in the pipe.
                EXPECT_EQ(a.particleBalance(), std::round(250 - 60 * rate));
                EXPECT_EQ(b.particleBalance(), std::round(250 + 60 * rate));
                EXPECT_EQ(liquidOf(app).count(), 500);
            }
        }
    }
}

TEST(RunLiquid, SinksFromItsSurfaceWhenItIsDrainedFast) {
    auto app = editing({container("tank", 500), pipe("drain", 30).from("tank")});
    const Box tank = app.element<Container>("tank").box();
    // y grows downwards, so the box runs from a third of the height above the bottom to the
    // bottom.
    const Box lowestThird{tank.left, tank.bottom - tank.height() / 3, tank.right, tank.bottom};
    startRun(app);
    app.waitForTime(1);
    const int whenFull = liquidOf(app).countInBox(lowestThird);
    app.waitForTime(6);
    // The drain takes about 150 of the 500 particles between the two readings. They must be
    // missing at the top, so the lowest third stays almost as full as before.
    EXPECT_GT(liquidOf(app).countInBox(lowestThird), 0.9 * whenFull);
}

TEST(RunLiquid, KeepsOffTheRimOfATankWithRoomFromAnyHeightAtAnyRate) {
    for (const double height : {-0.135, -0.08, 0.0, 0.075}) {
        // The number of steps is 480 / rate, so each tank is given the same 480: in 120 steps at a
        // rate of 4, in 2 at 240.
        for (const double rate : {4, 12, 30, 240}) {
            auto app = editing(
                {container("tank", 0).at(0, 0), pipe("tap", rate).to("tank").at(-0.254, height)},
                steps(480 / rate));
            runToEnd(app);
            // An open tank stops correcting once it has spilled, so this holds only if no particle
            // went over the rim.
            EXPECT_TRUE(app.element<Container>("tank").isCorrecting()) << height << ' ' << rate;
            EXPECT_EQ(app.element<Container>("tank").particleBalance(), 480);
        }
    }
}

TEST(RunLiquid, RunsThroughATanksWallWithoutAGap) {
    for (const double size : {0.008, 0.006, 0.004}) {
        auto app =
            editing({container("tank", 0).at(0, 0), pipe("tap", 8).to("tank").at(-0.254, -0.06)},
                    stepsOfSize(60, size));
        startRun(app);
        app.waitForTime(40);
        // The glass, and as far to either side as a drop is drawn.
        const Box tank = app.element<Container>("tank").box();
        const Box pipe = app.element<Pipe>("tap").box();
        // Strips on the two sides of the left wall, as high as the pipe. Liquid in both at once
        // means that the stream goes through the glass unbroken.
        const Box before{tank.left - 16, pipe.top, tank.left, pipe.bottom};
        const Box behind{tank.left + 5, pipe.top, tank.left + 28, pipe.bottom};
        // A gap may show in a single frame, so several in a row are looked at.
        for (int frame = 0; frame < 10; ++frame) {
            app.frame();
            EXPECT_GT(liquidOf(app).countInBox(before), 0) << size << ' ' << frame;
            EXPECT_GT(liquidOf(app).countInBox(behind), 0) << size << ' ' << frame;
        }
    }
}

TEST(RunLiquid, DoesNotSquirtUpBetweenTanksThatStandWallToWall) {
    // The pipe could carry 900 in 30 steps, but the first tank holds 300 and may not go below
    // zero. Both tanks are open, so liquid that squirted out over the rims would leave the second
    // one short of 350.
    auto app = editing({container("a", 300).at(-0.175, 0), container("b", 50).at(0.175, 0),
                        pipe("p", 30).from("a").to("b").at(0, -0.05).sized(0.022, 0.1)},
                       steps(30));
    runToEnd(app);
    EXPECT_EQ(app.element("a").value(), 0);
    EXPECT_EQ(app.element("b").value(), 350);
}

TEST(RunLiquid, AStockBelowZeroIsGreyUnderAMinusSign) {
    // The stock falls by 3 a step, so 40 steps lead from 20 to -100.
    auto app = editing({container("debt", 20).canGoNegative().withLid(), pipe("in", 1).to("debt"),
                        pipe("out", 4).from("debt")},
                       steps(40));
    EXPECT_TRUE(app.shows("images/positiveSymbol.png"));
    runToEnd(app);
    // Liquid below zero lives in a particle system of its own, and the ordinary one must be empty
    // by then.
    EXPECT_EQ(app.engine().fluidInfra().negativeParticleSystem().count(), 100);
    EXPECT_EQ(app.element<Container>("debt").particleBalance(), -100);
    EXPECT_EQ(liquidOf(app).count(), 0);
    EXPECT_TRUE(app.shows("images/negativeSymbol.png"));
    EXPECT_TRUE(app.shows("-100"));
}

// A tank that so many of the smallest particles fill to four fifths at rest, at the centre.
Sketch tankFilledBy(int count) {
    // Each particle gets 4e-5 of glass, so 50,000 need an area of 2. The width is the root of 4/3
    // of the area, which makes the glass 4 to 3: about 1.63 by 1.22.
    const double area = count * 4e-5;
    const double width = std::sqrt(area * 4 / 3);
    return container("lake", count).at(0, 0).sized(width, area / width);
}

TEST(RunLiquid, ABigTankIsLevelThreeSecondsAfterPlay) {
    constexpr int count = 50'000;
    auto app = editing({tankFilledBy(count)}, stepsOfSize(100, 0.004));
    const Box glass = app.element<Container>("lake").box();
    const double radius = liquidOf(app).radius();
    startRun(app);
    for (int frame = 0; frame < 135; ++frame)
        app.frame();
    // The top of the layer under the topmost particles, in columns away from the corners.
    constexpr int columns = 16;
    // The columns leave out 8 hundredths of the glass at each side, hence 0.84 of its width.
    const double width = 0.84 * glass.width() / columns;
    // As many particles as fit side by side across one column, which is one layer of them.
    const auto layer = static_cast<std::size_t>(width / (2 * radius));
    std::vector<double> surfaces;
    for (int column = 0; column < columns; ++column) {
        const double left = glass.at({0.08, 0}).x + column * width;
        // The box starts a whole glass height above the rim, so that liquid heaped up there counts
        // as well.
        std::vector<Point> places =
            liquidOf(app).queryBox({left, glass.top - glass.height(), left + width, glass.bottom});
        std::ranges::sort(places, {}, &Point::y);
        // Indexing with layer below needs more particles than that, so the test stops here if a
        // column is nearly empty.
        ASSERT_GT(places.size(), layer);
        // Passing over one layer's worth of the topmost particles keeps a few stray drops from
        // counting as the surface.
        surfaces.push_back(places[layer].y);
    }
    // The smallest y is the highest surface. The two may differ by less than four radii, or two
    // particles.
    const auto [highest, lowest] = std::ranges::minmax(surfaces);
    EXPECT_LT((lowest - highest) / radius, 4);
    // Liquid at rest gives each particle a room of about 1.8 radii squared.
    const Box pool{glass.at({0.1, 0}).x, lowest, glass.at({0.9, 0}).x,
                   glass.bottom - 0.02 * glass.height()};
    const double room = pool.width() * pool.height() / liquidOf(app).countInBox(pool);
    EXPECT_NEAR(room / (radius * radius), 1.8, 0.15);
}

TEST(RunLiquid, StaysInsideTheGlassWhenTheViewIsZoomedOut) {
    // Stocks above and below zero are drawn from separate particle systems, so both are looked at.
    for (const double stock : {400, -400}) {
        auto app = editing({container("tank", stock).canGoNegative()}, steps(1));
        auto& tank = app.element<Container>("tank");
        app.canvas().view().set(View::showing(tank.position(), {512, 384}, 0.55));
        runToEnd(app);
        const View view = app.canvas().view().current();
        // The picture is in screen coordinates, so the corners of the glass have to go through the
        // zoom first.
        const Point from = view.getZoomedPosition({tank.box().left, tank.box().top});
        const Point to = view.getZoomedPosition({tank.box().right, tank.box().bottom});
        const Box glass{from.x, from.y, to.x, to.y};
        // Just outside the outline, where drops drawn too large would show.
        const Box around = glass.widened(8, 8);
        const Bitmap& picture = app.render();
        // A spot well below the tank serves as the colour of the empty background.
        const Color paper = picture.at(512, 700);
        int wet = 0;
        for (int y = static_cast<int>(around.top); y < around.bottom; ++y) {
            for (int x = static_cast<int>(around.left); x < around.right; ++x) {
                // Pixels within 2 of the glass are left out, as its outline is drawn there. What
                // remains is a ring from 2 to 8 outside it, tested at the pixel centres.
                if (!glass.widened(2, 2).contains({x + 0.5, y + 0.5}))
                    wet += colorDifference(picture.at(x, y), paper) >= roundingOfColors;
            }
        }
        EXPECT_EQ(wet, 0) << stock;
    }
}

TEST(RunLiquid, AnOpenTankThatOverflowsFollowsItsParticlesAndCanStillBeDrained) {
    auto app =
        editing({container("open", 300), pipe("tap").to("open"), pipe("drain", 4).from("open"),
                 element(Kind::Step, "off")
                     .with("startValue", 24)
                     .with("stepHeight", -24)
                     .with("stepTime", 50),
                 connector("off", "tap"), container("closed", 300).at(0, -1).withLid(),
                 pipe("flood", 10).to("closed")},
                steps(200));
    runToEnd(app);
    auto& open = app.element<Container>("open");
    EXPECT_FALSE(open.isCorrecting());
    // Once it has spilled, the tank takes its value from the particles it really holds.
    EXPECT_EQ(open.value(), open.particleBalance());
    // The flows would give 300 + 51 * 24 - 150 * 4 = 924, so a stock below 800 shows that the
    // spilled liquid is gone from the number too.
    EXPECT_LT(open.runData()[150], 800) << "the flows alone would give 924";
    // The tap is off by then, and the drain must still take its 4 a step over these 50 steps.
    EXPECT_NEAR(open.runData()[150] - open.runData()[200], 50 * 4, 2);
    // The lid keeps everything in, so this tank stays with its flows: 300 + 200 * 10 = 2300.
    EXPECT_TRUE(app.element<Container>("closed").isCorrecting());
    EXPECT_EQ(app.element<Container>("closed").particleBalance(), 2300);
}

TEST(RunLiquid, AFloodedOpenTankKeepsOnlyWhatItHasRoomFor) {
    // Both rates offer 3600 more, in 60 steps or in 9, and the tank must end with about what it
    // has room for, between 550 and 700.
    for (const double rate : {60, 400}) {
        auto app =
            editing({container("tank", 300), pipe("flood", rate).to("tank")}, steps(3600 / rate));
        runToEnd(app);
        const auto& tank = app.element<Container>("tank");
        EXPECT_FALSE(tank.isCorrecting()) << rate;
        EXPECT_NEAR(tank.value(), 625, 75);
        EXPECT_NEAR(tank.particleBalance(), tank.value(), 0.05 * tank.value());
    }
}

TEST(RunLiquid, AFloodIntoAFullOpenTankBrimsAndRunsOverTheRim) {
    for (const double rate : {12, 25, 60, 400}) {
        auto app =
            editing({container("tank", 700).at(0, 0), pipe("flood", rate).to("tank")}, steps(60));
        auto& tank = app.element<Container>("tank");
        // The capacity comes from the tank's own shape, so the limits below follow its size.
        const double capacity = tank.liquid().shape().capacity();
        const Box glass = tank.box();
        const Box upperFifth{glass.left, glass.top, glass.right, glass.top + glass.height() / 5};
        const Box outsideTheFarWall{glass.right, glass.top, glass.right + 50, glass.bottom};
        startRun(app);
        // Time 40 of 60, so the flood is still pouring in while the liquid is counted.
        app.waitForTime(40);
        SCOPED_TRACE(rate);
        EXPECT_FALSE(tank.isCorrecting());
        EXPECT_NEAR(tank.particleBalance(), capacity, 0.05 * capacity);
        // Liquid at rest would hold a fifth of them there.
        EXPECT_GT(liquidOf(app).countInBox(upperFifth), 0.15 * capacity);
        EXPECT_GT(liquidOf(app).countInBox(outsideTheFarWall), 0);
    }
}

TEST(RunLiquid, AnOpenTankCountsWhatIsPouredInFromAbove) {
    // The tap has no link to the tank, so its stock can grow only by the particles that fall into
    // the glass. More than 60 of the 160 poured have to land.
    auto app =
        editing({container("tank", 0).at(0, 0.1), pipe("tap", 2).at(-0.2, -0.15)}, steps(80));
    runToEnd(app);
    EXPECT_FALSE(app.element<Container>("tank").isCorrecting());
    EXPECT_GT(app.element("tank").value(), 60);
}

TEST(RunLiquid, APipeCarriesFractionsOverAndWhatFallsAwayIsCulled) {
    auto app = editing({pipe("drip", 0.1), pipe("gush", 20).at(0, 0.3)}, steps(200));
    startRun(app);
    // Nine tenths do not make a particle yet; the tenth step completes one. In doubles, ten
    // additions of 0.1 end just below 1, so a sum that is simply cut off could bring it late.
    app.waitForTime(9);
    EXPECT_EQ(app.element<Pipe>("drip").countParticles(), 0);
    app.waitForTime(10);
    EXPECT_EQ(app.element<Pipe>("drip").countParticles(), 1);
    app.waitForTime(199);
    // The second pipe alone lets out nearly 4000 by now, so most of them must have been removed
    // after falling away.
    EXPECT_LT(liquidOf(app).count(), 1000);
}

// From the least height that the resize handle leaves, and the least that a file may hold, to the
// greatest; upright and upside down. A tank too low for a particle holds none, and shows so.
TEST(RunLiquid, ATankOfAnySizeCanBeDrained) {
    for (const double hF : {1e-4, 0.004, 0.02, 100.0}) {
        for (const double wF : {1e-4, 0.35, 100.0}) {
            for (const int yDir : {1, -1}) {
                SCOPED_TRACE(testing::Message() << hF << " x " << wF << ' ' << yDir);
                auto app = editing({container("tank", 300).sized(wF, hF).with("yDir", yDir),
                                    pipe("drain", 4).from("tank")},
                                   steps(10));
                runToEnd(app);
                const auto& tank = app.element<Container>("tank");
                // One that spills follows what it holds, which is never more.
                if (tank.isCorrecting()) {
                    // A tank that has not spilled gives exactly 300 - 10 * 4. For one that has,
                    // only the bounds below hold, since its stock depends on what stayed inside.
                    EXPECT_EQ(tank.value(), 260);
                }
                EXPECT_THAT(tank.runData(),
                            testing::Each(testing::AllOf(testing::Ge(0), testing::Le(300))));
            }
        }
    }
}

// A tank with no inside shows its stock by its number alone, and pours out none at its counts.
TEST(RunLiquid, ATankTooLowForAParticleKeepsItsNumbers) {
    for (const double hF : {1e-4, 0.004}) {
        auto app = editing(
            {container("tank", 20'000).sized(0.35, hF).withLid(), pipe("drain", 4).from("tank")},
            steps(10));
        runToEnd(app);
        // The 20,000 particles have no room in the glass, and that must not keep the run from
        // reaching its end.
        EXPECT_EQ(app.simulation().state(), RunState::Ended) << hF;
        EXPECT_EQ(app.element("tank").value(), 19'960) << hF;
    }
}

TEST(RunLiquid, OddShapesAndLinksLeaveTheNumbersRight) {
    // The loop takes out of the upturned tank what it puts in, so it adds nothing. The others
    // bring 20 * 1 and 20 * 3, which makes 30 + 20 + 60 = 110, while the speck falls to 30 - 20 =
    // 10.
    auto app = editing({container("speck", 30).sized(1e-4, 1e-4).withLid(),
                        container("upturned", 30).with("yDir", -1).withLid(),
                        pipe("hair", 1).from("speck").to("upturned").at(0, 0).sized(1e-4, 1e-4),
                        pipe("loop", 2).from("upturned").to("upturned").at(0.5, 0.1),
                        pipe("remote", 3).to("upturned").at(-0.5, -0.5).sized(2, 0.001)},
                       steps(20));
    runToEnd(app);
    EXPECT_EQ(app.element("speck").value(), 10);
    EXPECT_EQ(app.element("upturned").value(), 110);
    EXPECT_EQ(app.element<Container>("upturned").particleBalance(), 110);
}

} // namespace
} // namespace quibra
