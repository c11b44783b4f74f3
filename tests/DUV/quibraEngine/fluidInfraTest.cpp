/*
 * Puts particles into the fluid layer, draws the stage into a bitmap and judges the liquid by its
 * pixels. Positive and negative amounts live in two particle systems that share one particle size
 * and one view; makeParticleSystem() replaces both, and adjustPosScale() moves and zooms them on
 * screen. The blue used here has no red in it, so the loss of red against the paper tells how much
 * liquid covers a pixel, and wetBox() turns that into a box in points.
 */
#include "DUV/quibraEngine/fluidInfra.hpp"

#include "platform/display/stage.hpp"
#include "platform/physics/physicsWorld.hpp"

#include <gmock/gmock.h>

namespace quibra {
namespace {

constexpr Color blue{0, 0, 1, 0.8};

class Fluid : public testing::Test {
protected:
    Bitmap render(double density = 1) {
        Bitmap bitmap;
        stage.render(bitmap, density);
        return bitmap;
    }
    // How much blue liquid covers a pixel.
    static double cover(const Bitmap& bitmap, int x, int y) {
        return 1 - bitmap.at(x, y).red / colors::paper.red;
    }
    // The box around what is at least half as opaque as the liquid's edge, in points.
    Box wetBox(double density = 1) {
        const Bitmap bitmap = render(density);
        std::optional<Box> wet;
        for (int y = 0; y < bitmap.height; ++y) {
            for (int x = 0; x < bitmap.width; ++x) {
                const Box pixel{x / density, y / density, (x + 1) / density, (y + 1) / density};
                if (cover(bitmap, x, y) > 0.3)
                    wet = pixel.joined(wet.value_or(pixel));
            }
        }
        return wet.value_or(Box{});
    }

    // The order matters: fluid is built from world and the stage's root, and stage from graveyard.
    // Members are destroyed in reverse, so fluid goes before what it was given.
    Graveyard graveyard;
    Stage stage{{200, 150}, graveyard};
    PhysicsWorld world;
    FluidInfra fluid{world, stage.root(), 1000};
};

TEST_F(Fluid, RebuildsEmptySystemsOfTheModelsParticleSize) {
    EXPECT_EQ(fluid.particleRadius(), 8);
    // A size is given as a share of the 1000 in the constructor: 0.004 × 1000 = 4. The call
    // without an argument below keeps that size.
    fluid.makeParticleSystem(0.004);
    fluid.particleSystem().create({{50, 50}, {}, blue});
    fluid.negativeParticleSystem().create({{90, 50}, {}, blue});
    EXPECT_EQ(fluid.getParticleCount(), 2);
    EXPECT_NEAR(wetBox().height(), 8, 1);

    fluid.makeParticleSystem();
    EXPECT_EQ(fluid.particleRadius(), 4);
    EXPECT_EQ(fluid.negativeParticleSystem().radius(), 4);
    EXPECT_EQ(fluid.getParticleCount(), 0);
    EXPECT_TRUE(stage.needsRedraw());
    EXPECT_EQ(wetBox(), Box{});
    EXPECT_EQ(stage.root().children().size(), 1);
}

// So that at any zoom the liquid keeps inside the glass.
TEST_F(Fluid, DrawsBothSystemsWhereTheViewPutsThemAndScalesTheirDrops) {
    for (const double scale : {0.5, 1.0, 2.0}) {
        for (const bool negative : {false, true}) {
            SCOPED_TRACE(testing::Message() << scale << (negative ? " negative" : " positive"));
            fluid.makeParticleSystem();
            fluid.adjustPosScale({130, -20}, scale);
            auto& system = negative ? fluid.negativeParticleSystem() : fluid.particleSystem();
            system.create({{-30, 60}, {}, blue});
            // A particle far outside must neither show nor spoil the drawing of the one in view.
            system.create({{1e9, -1e9}, {}, blue});
            const double imageRadius = 16 * scale;
            EXPECT_DOUBLE_EQ(system.imageRadius(), imageRadius);
            for (const double density : {1.0, 2.0}) {
                const Box wet = wetBox(density);
                EXPECT_LT(distance(wet.centre(), Point{130, -20} + Point{-30, 60} * scale), 0.8);
                EXPECT_NEAR(wet.width(), 15.5 * imageRadius / 16, 1.5);
            }
        }
    }
}

TEST_F(Fluid, KeepsTheViewsZoomOnTheDropsThroughARebuild) {
    fluid.adjustPosScale({}, 0.5);
    fluid.makeParticleSystem(0.004);
    EXPECT_EQ(fluid.particleRadius(), 4);
    // The fluid's own radius stays unzoomed at twice the particle's 4; just the systems carry the
    // zoom, 8 × 0.5 = 4.
    EXPECT_EQ(fluid.imageRadius(), 8);
    EXPECT_EQ(fluid.particleSystem().imageRadius(), 4);
    EXPECT_EQ(fluid.negativeParticleSystem().imageRadius(), 4);
}

TEST_F(Fluid, DrawsNegativeAmountsOverPositiveOnes) {
    constexpr Color grey{0.6, 0.6, 0.6, 0.8};
    for (int drop = 0; drop < 6; ++drop) {
        // The negative drops are created first, so drawing in order of creation would put blue on
        // top and pull red and blue apart.
        fluid.negativeParticleSystem().create({{90.0 + 4 * drop, 75}, {}, grey});
        fluid.particleSystem().create({{90.0 + 4 * drop, 75}, {}, blue});
    }
    const Color middle = render().at(100, 75);
    EXPECT_NEAR(middle.red, middle.blue, 0.1);
}

TEST_F(Fluid, JoinsDropsIntoOneEvenBodyWithASharpSmoothEdge) {
    // Spaced as at rest, and reaching beyond the screen on three sides.
    for (int row = 0; row < 14; ++row) {
        // Columns run from -36 to 228 and rows down to 196.5, past the 200 by 150 screen, so that
        // only the top edge is in view.
        for (int column = -3; column < 20; ++column)
            fluid.particleSystem().create(
                {{12.0 * column + row % 2 * 6, 60 + 10.5 * row}, {}, blue});
    }
    const Bitmap bitmap = render();
    // Counts the partly covered pixels of the edge. Between 100 and 300 of them over 200 columns
    // means about one per column: smooth, but not blurred.
    int softPixels = 0;
    for (int x = 0; x < bitmap.width; ++x) {
        ASSERT_EQ(cover(bitmap, x, 47), 0);
        ASSERT_GT(cover(bitmap, x, 53), 0.6);
        for (int y = 48; y < 53; ++y)
            softPixels += cover(bitmap, x, y) > 0.05 && cover(bitmap, x, y) < 0.55;
        for (int y = 64; y < bitmap.height; ++y)
            ASSERT_EQ(bitmap.at(x, y), bitmap.at(100, 100));
    }
    EXPECT_GT(cover(bitmap, 100, 100), 0.9);
    EXPECT_GT(softPixels, bitmap.width / 2);
    EXPECT_LT(softPixels, bitmap.width * 3 / 2);
}

TEST_F(Fluid, LevelsTheLumpsOfASurfaceButNotADropAboveIt) {
    for (int row = 0; row < 8; ++row) {
        for (int column = -3; column < 20; ++column) {
            const double lump = row == 0 && column % 3 == 0 ? 5 : 0;
            fluid.particleSystem().create(
                {{12.0 * column + row % 2 * 6, 90 + 10.5 * row - lump}, {}, blue});
        }
    }
    fluid.particleSystem().create({{100, 60}, {}, blue});
    const Bitmap bitmap = render();
    const auto wetPixels = [&](int x, int top, int bottom) {
        int count = 0;
        for (int y = top; y < bottom; ++y)
            count += cover(bitmap, x, y) > 0.3;
        return count;
    };
    for (int x = 20; x < 180; ++x)
        ASSERT_NEAR(wetPixels(x, 72, 100), wetPixels(100, 72, 100), 1);
    // The lone drop stays round: 8 pixels from its top to its centre, but only 4 when 6 to the
    // side.
    EXPECT_NEAR(wetPixels(100, 40, 60), 8, 1);
    EXPECT_NEAR(wetPixels(106, 40, 60), 4, 1);
}

TEST_F(Fluid, JoinsFallingDropsIntoAStream) {
    for (const double speed : {0, 500}) {
        fluid.makeParticleSystem();
        for (int drop = 0; drop < 5; ++drop)
            fluid.particleSystem().create({{100, 30.0 + 24 * drop}, {0, speed}, blue});
        const Bitmap bitmap = render();
        int dryPixels = 0;
        for (int y = 30; y < 126; ++y)
            dryPixels += cover(bitmap, 100, y) < 0.3;
        // 24 apart is more than a drop's width of about 15.5, so resting drops leave gaps. At
        // speed they must not; the next check keeps the stream from running ahead of the lowest
        // drop at 126.
        EXPECT_EQ(dryPixels == 0, speed > 0);
        EXPECT_LT(wetBox().bottom, 126 + 9);
    }
}

TEST_F(Fluid, DoesNotSwellWhereParticlesAreCrammed) {
    // 70 and 71 share no factor, so the first 4970 particles fall on different points of a grid 69
    // wide. The edges together must add less than 3 × 8 = 24.
    for (int i = 0; i < 5000; ++i)
        fluid.particleSystem().create({{60.0 + i % 70, 40.0 + i % 71}, {}, blue});
    EXPECT_LT(wetBox().width(), 69 + 3 * fluid.particleRadius());
}

TEST_F(Fluid, AsksForARedrawOnlyWhenSomethingChangedAndTakesNoTouch) {
    const auto redraws = [&](const auto& action) {
        // Drawing clears the request, so what needsRedraw() returns comes from the action alone.
        render();
        action();
        return stage.needsRedraw();
    };
    ParticleSystem& liquid = fluid.particleSystem();
    world.start();
    EXPECT_FALSE(redraws([&] { world.step(); }));
    EXPECT_TRUE(redraws([&] { liquid.create({{50, 50}, {900, 0}, blue}); }));
    EXPECT_THAT(stage.objectsAt({50, 50}), testing::IsEmpty());
    EXPECT_TRUE(redraws([&] { world.step(); }));
    EXPECT_NEAR(wetBox().centre().x, 70, 1);
    EXPECT_FALSE(redraws([&] { fluid.adjustPosScale({}, 1); }));
    EXPECT_TRUE(redraws([&] { fluid.adjustPosScale({5, 0}, 1); }));
    EXPECT_FALSE(redraws([&] { liquid.destroyInBox({0, 0, 10, 10}); }));

    liquid.create({{150, 50}, {}, blue});
    // The circle is in the liquid's own coordinates: the drop is at 70 though it shows at 75 after
    // the shift by 5. What remains is the drop at 150, seen at 155.
    EXPECT_TRUE(redraws([&] { liquid.destroyInCircle({70, 50}, 5); }));
    EXPECT_NEAR(wetBox().centre().x, 155, 1);
}

} // namespace
} // namespace quibra
