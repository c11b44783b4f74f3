#include "platform/core/assets.hpp"
#include "platform/display/stageFixture.hpp"
#include "support/freshPages.hpp"

namespace quibra {
namespace {

using Images = StageFixture;

const std::string white = "DUV/quibraEngine/whitePixel.png";

TEST_F(Images, EveryEmbeddedPictureParsesAndAMissingOneThrows) {
    EXPECT_THAT(listAssets("images"), testing::Contains("images/modelElements/pipe.svg"));
    for (const std::string& path : listAssets("")) {
        if (path.ends_with(".svg")) {
            EXPECT_THAT(stage.picture(path, 32, 32).pixels, testing::Contains(testing::Ne(0U)))
                << path;
        }
    }
    EXPECT_FALSE(readAsset("images"));
    EXPECT_THROW(root.add<Image>("images/missing.png"), std::runtime_error);
    EXPECT_THAT(root.children(), testing::IsEmpty());
}

TEST_F(Images, StaySharpHoweverFarTheyAreMagnified) {
    Image& image = addAt<Image>(root, {100, 50}, white);
    image.setAnchor(anchors::left);
    for (const double scale : {20.0, 500.0, 1e5}) {
        image.setScale(scale);
        const Bitmap bitmap = render(2);
        EXPECT_EQ(bitmap.at(199, 100), colors::paper) << scale;
        EXPECT_EQ(bitmap.at(200, 100), colors::white) << scale;
    }
}

TEST_F(Images, EachUseOfOnePictureHasItsOwnTint) {
    addAt<Image>(root, {20, 20}, white, Size{20, 20}).setTint(colors::red);
    addAt<Image>(root, {60, 20}, white, Size{20, 20}).setTint(colors::black.withAlpha(0.5));
    const Bitmap bitmap = render();
    EXPECT_EQ(bitmap.at(20, 20), colors::red);
    EXPECT_THAT(bitmap.at(60, 20), LooksLike(Color::grey(122)));
}

TEST_F(Images, AFrameShowsItsPartOfTheSheetAndNothingElse) {
    Image& image = root.add<Image>("images/quibraIcon.png");
    const Size whole = image.size();
    image.setSize({80, 80});
    image.place(anchors::topLeft, {});
    root.setClip(Box{40, 40, 80, 80});
    const Bitmap quarter = render();

    root.setClip({});
    image.setFrame({whole.width / 2, whole.height / 2, whole.width, whole.height});
    EXPECT_EQ(image.size(), whole * 0.5);
    image.setSize({40, 40});
    image.place(anchors::topLeft, {40, 40});
    EXPECT_EQ(differingPixels(render(), quarter), 0);
}

TEST_F(Images, AWipedMirrorImageFadesAwayFromItsTop) {
    Image& reflection = addAt<Image>(root, {50, 50}, white, Size{100, 100});
    reflection.setTint(colors::black);
    reflection.setScale({1, -1});
    reflection.setWipe({{0, -1}, 1, 0.1});
    const Bitmap bitmap = render();
    EXPECT_EQ(bitmap.at(50, 5), colors::black);
    EXPECT_NEAR(bitmap.at(50, 55).red, colors::paper.red / 2, 0.02);
    EXPECT_NEAR(bitmap.at(50, 99).red, colors::paper.red, 0.02);
}

// The renderings that a zoom leaves behind give their memory to the next ones.
TEST_F(Images, AZoomEndsAsIfDrawnAtItsLastScaleAtOnce) {
    const std::string glass = "images/modelElements/container2.png";
    constexpr Size size{190, 98};
    Image& zoomed = addAt<Image>(root, {100, 50}, glass, size);
    constexpr double last = 0.97;
    for (const double scale : {1.0, 0.99, 0.98, 0.97, 0.96, 0.95, 0.94, 0.96, 0.99, last}) {
        zoomed.setScale(scale);
        render(2);
    }
    Graveyard freshGraveyard;
    Stage fresh{stage.size(), freshGraveyard};
    addAt<Image>(fresh.root(), {100, 50}, glass, size).setScale(last);
    Bitmap drawnAtOnce;
    fresh.render(drawnAtOnce, 2);
    EXPECT_EQ(differingPixels(render(2), drawnAtOnce), 0);
}

// Memory that the system hands over fresh is paid for a page at a time, in the frame that first
// writes it: a zoom that took it anew for every size would be slow in each of its frames. One that
// grows still touches the pages that it grows by, first.
TEST_F(Images, AZoomUnderWayTakesLittleFreshMemoryWhetherItShrinksOrGrows) {
    if (everyAllocationIsFresh)
        GTEST_SKIP() << "a sanitizer's allocator hands out fresh memory for every allocation";
    constexpr double density = 8;
    constexpr Size size{160, 80};
    Image& zoomed = addAt<Image>(root, {100, 50}, "images/modelElements/container2.png", size);
    const double pagesOfARendering = size.width * size.height * density * density * 4 / 4096;
    for (const double step : {0.99, 1.01}) {
        double scale = 1;
        long taken = 0;
        for (int frame = 0; frame < 16; ++frame) {
            zoomed.setScale(scale *= step);
            const long before = freshPagesOfThisThread();
            render(density);
            // The first frames take the memory that the rest of the zoom goes on with.
            if (frame >= 4)
                taken += freshPagesOfThisThread() - before;
        }
        EXPECT_LT(static_cast<double>(taken), pagesOfARendering) << step;
    }
}

} // namespace
} // namespace quibra
