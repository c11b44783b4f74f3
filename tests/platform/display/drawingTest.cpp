/*
 * Renders small scenes and checks the result by the colour at a point, by the area of ink, or by
 * comparing two pictures. Bitmaps are addressed in pixels, so a point of the stage is found at its
 * position times the density of the render. Some tests look behind the picture instead: at the
 * bytes that the sprite pool keeps, the fresh memory pages that a render takes, and the state in
 * which it leaves the processor's registers.
 */
#include "platform/display/pixels.hpp"
#include "platform/display/renderCaches.hpp"
#include "platform/display/stageFixture.hpp"
#include "support/freshPages.hpp"

#include <limits>

namespace quibra {
namespace {

using Drawing = StageFixture;
using Points = std::vector<Point>;

TEST_F(Drawing, AlphaMultipliesThroughGroupsAndClipsNest) {
    root.add<Rect>(Size{999, 999}, colors::white);
    Group& outer = root.add<Group>();
    outer.setClip(Box{10, 10, 60, 60});
    outer.setAlpha(0.5);
    Group& inner = addAt<Group>(outer, {30, 0});
    inner.setClip(Box{0, 0, 100, 100});
    // Half of a half covers a quarter, so white under black becomes 0.75.
    inner.add<Circle>(500, colors::black).setAlpha(0.5);
    addAt<Rect>(root, {150, 50}, Size{10, 10}, colors::red);

    const Bitmap bitmap = render(2);
    // The inner clip begins at x 30, the outer one at y 10, and the outer one ends at x 60. At
    // density 2 the circle therefore shows from pixel (60, 20) on and stops before x 120.
    EXPECT_THAT(bitmap.at(60, 20), LooksLike(Color{0.75, 0.75, 0.75}));
    EXPECT_EQ(bitmap.at(59, 20), colors::white);
    EXPECT_EQ(bitmap.at(60, 19), colors::white);
    EXPECT_EQ(bitmap.at(120, 20), colors::white);
    EXPECT_EQ(bitmap.at(300, 100), colors::red);
    EXPECT_THAT(stage.sampleColor({45, 45}), LooksLike(Color{0.75, 0.75, 0.75}));
}

TEST_F(Drawing, ShapesCoverTheirAreaAlsoWhereTheScreenCutsThem) {
    constexpr double disc = std::numbers::pi * 40 * 40;
    Circle& circle = root.add<Circle>(40, colors::black);
    const std::pair<Point, double> cases[] = {
        {{100.3, 50.7}, 1}, {{0, 50}, 0.5}, {{200, 100}, 0.25}, {{64, 0}, 0.5}};
    // The stage is 200 by 100, so a centre on an edge leaves half of the disc and one in a corner
    // a quarter.
    for (const auto& [centre, share] : cases) {
        circle.setPosition(centre);
        EXPECT_NEAR(inkArea(), disc * share, 10);
    }
    circle.removeSelf();

    Rect& rect = addAt<Rect>(root, {100, 50}, Size{100, 0.5}, colors::black);
    EXPECT_NEAR(inkArea(), 50, 1);
    rect.setSize({50, 40});
    rect.setRotation(33);
    EXPECT_NEAR(inkArea(), 2000, 2);
    // The radius is limited to half the shorter side, 20. That leaves a middle of 10 by 40 between
    // two half circles, which together have a quarter of the area of the disc of radius 40.
    rect.setCornerRadius(999);
    EXPECT_NEAR(inkArea(), 10 * 40 + disc / 4, 5);
}

TEST_F(Drawing, LinesHaveTheirWidthAndFlatEndsAtAnyDensity) {
    // An arc of radius 40 over 100 * 0.025 = 2.5 radians, so 100 long in pieces of 1. The other
    // two lines are 100 long as well, the slanted one because 80 and 60 are the sides of a right
    // triangle with 100.
    Points dense;
    for (int step = 0; step <= 100; ++step)
        dense.push_back({100 + 40 * std::cos(step * 0.025), 40 + 40 * std::sin(step * 0.025)});
    for (const Points& points :
         {Points{{50, 50.3}, {150, 50.3}}, Points{{20, 20}, {100, 80}}, dense}) {
        for (const double width : {0.4, 3.0, 12.0}) {
            root.removeChildren();
            root.add<Line>(points, Stroke{width});
            // Round ends would add a circle of the line's width: about 113 at width 12, where only
            // 36 is allowed.
            EXPECT_NEAR(inkArea(1), 100 * width, 3 * width);
            EXPECT_NEAR(inkArea(2), 100 * width, 3 * width);
        }
    }
}

TEST_F(Drawing, ATranslucentLineIsEvenWhereItCrossesItself) {
    root.add<Line>(Points{{20, 20}, {80, 80}, {80, 20}, {20, 80}},
                   Stroke{8, colors::red.withAlpha(0.5)});
    const Bitmap bitmap = render();
    EXPECT_THAT(bitmap.at(30, 30), LooksLike(Color{0.98, 0.48, 0.48}));
    // The diagonals cross at (50, 50). Blended piece by piece, the red would cover that point
    // twice and reach 0.75 instead of 0.5.
    EXPECT_EQ(bitmap.at(50, 50), bitmap.at(30, 30));
}

TEST_F(Drawing, ALineThatRunsOffToAbsurdValuesKeepsItsVisiblePart) {
    // The NaN point is passed over, so the line runs 100 to the right and then, nearly upright,
    // through the 50 that remain to the top edge.
    root.add<Line>(Points{{20, 50}, {NAN, 0}, {120, 50}, {121, -1e300}}, Stroke{2});
    EXPECT_NEAR(inkArea(), 2 * (100 + 50), 5);
}

TEST_F(Drawing, ACachedGroupLooksLikeAnUncachedOneThroughEveryChange) {
    Group& canvas = root.add<Group>();
    const auto addElement = [&]() -> Group& {
        Group& element = addAt<Group>(canvas, {80.3, 50.6});
        element.add<Circle>(25, colors::red.withAlpha(0.6)).setStroke({3});
        element.add<Line>(Points{{-70, -30}, {0, 10}, {90, -20}}, Stroke{5});
        element.add<Image>("images/quibraIcon.png", Size{30, 30});
        element.add<Text>("Tank", TextStyle{});
        return element;
    };
    Group& plain = addElement();
    Group& cached = addElement();
    cached.setCached(true);

    // The changes add up, each made to what the earlier ones left. After toFront the children are
    // line, image, text and circle, so index 0 then hides the line, and index 1 moves and later
    // removes the image. Changes to the canvas are made twice a round, once for each picture, and
    // so must set fixed values.
    const std::function<void(Group&)> changes[] = {
        [](Group&) {},
        [](Group& element) { element.setX(100.3); },
        [](Group& element) { element.setY(40.2); },
        [](Group& element) { element.setAlpha(0.5); },
        [](Group& element) { element.children()[0]->toFront(); },
        [](Group& element) { element.children()[1]->setX(20); },
        [](Group& element) { element.children()[0]->setVisible(false); },
        [](Group& element) { element.children()[1]->removeSelf(); },
        [](Group& element) {
            element.add<Rect>(Size{20, 90}, colors::black);
        },
        [](Group& element) { element.setRotation(30); },
        [&](Group&) {
            canvas.setClip(Box{90, 0, 120, 45});
        },
        [&](Group&) { canvas.setClip({}); },
        [](Group& element) { element.setScale(9); },
        [&](Group&) { canvas.setX(-150); },
    };
    for (const auto& change : changes) {
        const auto pictureOf = [&](Group& shown, Group& hidden) {
            hidden.setVisible(false);
            // The cached group is still hidden at this point, so it must also notice changes made
            // while it is out of sight.
            change(shown);
            shown.setVisible(true);
            return render();
        };
        // Drawn in a statement of its own because each picture changes the scene; the plain group
        // has to be hidden again before the cached one is drawn.
        const Bitmap expected = pictureOf(plain, cached);
        EXPECT_EQ(differingPixels(pictureOf(cached, plain), expected), 0) << &change - changes;
    }
}

TEST_F(Drawing, PanningPastManyCachedGroupsKeepsTheirPixelsWithinABudget) {
    constexpr double density = 8; // 5 MB a screen
    Group& canvas = root.add<Group>();
    const auto colorAtPage = [&](int page) {
        // The groups stand 300 apart on a stage 200 wide, so this brings one of them to fill the
        // screen and leaves the others outside it.
        canvas.setX(-300.0 * page);
        return render(density).at(800, 400);
    };
    for (int page = 0; page < 30; ++page) {
        Group& element = addAt<Group>(canvas, {300.0 * page + 100, 50});
        element.add<Rect>(stage.size(), Color::grey(page));
        element.setCached(true);
        ASSERT_EQ(colorAtPage(page), Color::grey(page));
    }
    const SpritePool& sprites = stage.caches().sprites;
    // Thirty screens at this density come to about 150 MB. The lower bound below makes sure that
    // the pool does keep pictures rather than passing this check by dropping them all.
    EXPECT_LE(sprites.bytesKept(), SpritePool::byteBudget);
    EXPECT_GT(sprites.bytesKept(), SpritePool::byteBudget / 2);
    EXPECT_EQ(colorAtPage(0), colors::black);

    canvas.removeSelf();
    // Removed objects stay in the graveyard until it is emptied; after that the pool may hold
    // nothing for them.
    graveyard.empty();
    EXPECT_EQ(sprites.bytesKept(), 0U);
}

// Memory freed and taken again comes fresh from the system, a page at a time, in the frame that
// first writes it. A tank's group is recorded anew whenever its count changes.
TEST_F(Drawing, ACachedGroupThatChangesIsRecordedAnewIntoTheMemoryOfItsLastRecording) {
    if (everyAllocationIsFresh)
        GTEST_SKIP() << "a sanitizer's allocator hands out fresh memory for every allocation";
    constexpr double density = 8;
    Group& element = root.add<Group>();
    addAt<Rect>(element, {100, 50}, stage.size(), colors::black);
    Rect& mark = addAt<Rect>(element, {0, 50}, Size{10, 10}, colors::red);
    element.setCached(true);
    // 200 * 100 points at 64 pixels each and 4 bytes a pixel make 1250 pages of 4096 bytes.
    const double pagesOfARecording =
        stage.size().width * stage.size().height * density * density * 4 / 4096;
    Bitmap picture;
    long taken = 0;
    // What the rest of the frame takes meanwhile, such as a pour's particles.
    std::vector<std::vector<std::uint32_t>> others;
    for (int frame = 0; frame < 8; ++frame) {
        mark.setX(10.0 * frame + 5);
        // As large as a recording and never freed during the loop, so it would take up a block
        // that the last frame gave back. It is filled before the count begins, so its own pages
        // are not counted.
        others.emplace_back(std::size_t(pagesOfARecording * 1024), 1);
        const long before = freshPagesOfThisThread();
        stage.render(picture, density);
        // The first frames take the memory that the rest go on with.
        if (frame >= 2)
            taken += freshPagesOfThisThread() - before;
        // The mark moves by 10 a frame, so an old recording shown again would fail here.
        ASSERT_EQ(picture.at(int((10 * frame + 5) * density), int(50 * density)), colors::red)
            << frame;
        ASSERT_EQ(picture.at(int(150 * density), int(80 * density)), colors::black) << frame;
    }
    // Six frames are counted. Recording each into fresh memory would take about 7500 pages, and
    // the limit is 625.
    EXPECT_LT(static_cast<double>(taken), pagesOfARecording / 2);
}

TEST_F(Drawing, AbsurdNumbersNeitherCrashNorSpoilTheRest) {
    for (const double number : {0.0, -3.0, 1e-300, 3e4, 1e6, 1e12, 1e300, -1e300,
                                std::numeric_limits<double>::infinity(), std::nan("")}) {
        root.removeChildren();
        Group& group = root.add<Group>();
        // Lets some of the numbers pass through a cached group and the others, NaN among them,
        // through direct drawing.
        group.setCached(number > 1);
        const auto addAll = [&](double value) -> Group& {
            Group& all = group.add<Group>();
            all.add<Rect>(Size{value, value});
            all.add<Rect>(Size{value, 10}, colors::red, value).setStroke({2});
            all.add<Circle>(value).setStroke({value});
            all.add<Polygon>(Points{{0, 0}, {value, 5}, {5, value}}).setStroke({2});
            all.add<Line>(Points{{0, 0}, {value, 5}, {-value, value}}, Stroke{value});
            all.add<Text>("Text", TextStyle{.size = value});
            all.add<Text>("Text", TextStyle{.wrapWidth = value});
            all.add<Image>("images/quibraIcon.png", Size{value, value})
                .setTint({value, 0, 0, value});
            all.add<Image>("images/quibraIcon.png").setFrame({0, 0, value, value});
            return all;
        };
        addAll(number);
        addAll(10).setScale(number);
        addAll(10).setScale({number, 1});
        addAll(10).setPosition({number, number});
        addAll(10).setRotation(number);
        addAll(10).setClip(Box{0, 0, number, number});
        // Added last and outside the group, so that it lies on top and shows whether the rest of
        // the frame is still drawn properly.
        addAt<Rect>(root, {150, 50}, Size{10, 10}, colors::red);

        EXPECT_EQ(render().at(150, 50), colors::red) << number;
        // The results do not matter here; the calls only have to return.
        stage.objectsAt({number, 5});
        stage.sampleColor({number, 5});
    }
}

TEST(Pixels, FourAtOnceBlendExactlyAsOneAtATime) {
    const std::uint32_t backs[] = {0x00000000, 0xFFFFFFFF, 0xFF102030, 0x80402010, 0x7F7F7F7F};
    for (std::uint32_t alpha = 0; alpha < 256; ++alpha) {
        // Channels are premultiplied: a share of 255 gives the alpha itself, so no channel exceeds
        // it. At alpha 128, a share of 100 gives 12800 / 255 = 50.
        const auto channel = [&](std::uint32_t share) { return alpha * share / 255; };
        const FourPixels fronts{alpha << 24, alpha << 24 | channel(255) << 16 | channel(3),
                                alpha << 24 | channel(100) << 8 | channel(254),
                                alpha << 24 | channel(255) * 0x010101};
        for (const std::uint32_t back : backs) {
            // Adding a single number to a vector adds it to every lane, which puts the same back
            // under all four fronts.
            const FourPixels blended = pixelsOver(fronts, FourPixels{} + back);
            for (int lane = 0; lane < 4; ++lane)
                ASSERT_EQ(blended[lane], pixelOver(fronts[lane], back)) << alpha << " " << lane;
        }
    }
}

// Some of Qt's fills return with the upper halves of the AVX registers in use, which slows all
// arithmetic after them fourfold.
TEST_F(Drawing, LeavesNoVectorRegistersInUseAfterQtsFills) {
#if defined(__x86_64__) && !defined(__AVX__)
    if (!__builtin_cpu_supports("avx"))
        GTEST_SKIP() << "no AVX";
    const auto upperHalvesInUse = [] {
        unsigned low = 0;
        unsigned high = 0;
        // The processor's note of which registers are in use.
        asm volatile("xgetbv" : "=a"(low), "=d"(high) : "c"(1));
        // Bit 2 stands for the AVX state, which is the upper halves.
        return (low & 4) != 0;
    };
    // The background alone, and a picture that Qt renders from its SVG.
    for (const double side : {0.0, 20.0, 60.0, 100.0}) {
        SCOPED_TRACE(side);
        root.removeChildren();
        if (side > 0)
            addAt<Image>(root, {100, 50}, "images/quibraIcon.svg", Size{side, side});
        render(2);
        EXPECT_FALSE(upperHalvesInUse());
    }
#else
    GTEST_SKIP() << "not an x86-64 build without AVX";
#endif
}

} // namespace
} // namespace quibra
