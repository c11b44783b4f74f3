/*
 * Drives the help tour and the library tour with simulated taps and swipes, and checks which page
 * shows after them. A test starts its own Driver, opens the tour by the help button and turns
 * pages by swiping. Where the library tour's copies are checked, the positions of the real things
 * are read before it opens, because the copies then lie over them.
 */
#include "support/launches.hpp"

#include <gtest/gtest.h>

namespace quibra {
namespace {

void openTour(Driver& app) {
    app.tap("help");
    app.wait(400ms);
}

TEST(HelpTour, TurnsOnlyForAFinishedSwipeOfMoreThanATenthOfTheScreen) {
    Driver app({.rig = {.screen = {1000, 750}}});
    openTour(app);
    swipe(app, 300);
    // A tenth of the 1000 wide screen is 100, so -100 stays on the page and -101 further down
    // turns it. The drag that follows covers just 80 sideways, and the slide after it is
    // cancelled.
    swipe(app, -100);
    app.drag({500, 100}, {420, 700});
    app.press({800, 300});
    app.slide({100, 300});
    app.cancel();
    app.tap("+");
    EXPECT_TRUE(app.shows("welcomeHelp"));

    swipe(app, -101);
    EXPECT_TRUE(app.shows("startNewModel"));
    // A swipe that begins on the close button still turns the page and closes nothing.
    app.drag(app.centreOf("closeHelp"), {-20, 24});
    EXPECT_TRUE(app.shows("openExistingModel"));
    const auto& dots = dynamic_cast<Group&>(*app.find("carousel")).children();
    ASSERT_EQ(dots.size(), 5);
    for (std::size_t i = 0; i < dots.size(); ++i) {
        EXPECT_EQ(dots[i]->localToContent({}).x, 400 + 50 * i);
        EXPECT_EQ(dots[i]->alpha(), i == 2 ? 1 : 0.3);
    }
}

TEST(HelpTour, AlwaysFadesInOnItsFirstPageAndTurnsAtOnce) {
    Driver app;
    openTour(app);
    turnPages(app, 3);
    app.tap("closeHelp");
    EXPECT_EQ(app.app().scenes.overlay(), nullptr);

    app.tap("help");
    // The first page is about halfway through its fade here, while the page turned to next is
    // opaque without any wait.
    EXPECT_NEAR(app.find("welcomeHelp")->alpha(), 0.55, 0.1);
    app.press({800, 300});
    app.move({100, 300});
    app.release();
    EXPECT_EQ(app.find("startNewModel")->alpha(), 1);
}

TEST(LibraryTour, SaysWelcomeOnlyTheVeryFirstTime) {
    Driver app;
    // Clearing the flag makes this opening count as the first. Turning away and back is enough to
    // lose the greeting.
    app.app().appData.clear(AppFlag::FirstTimeHelp);
    openTour(app);
    EXPECT_TRUE(app.shows("Welcome!"));
    turnPages(app, 1);
    turnPages(app, -1);
    EXPECT_TRUE(app.shows("welcomeHelp"));
    EXPECT_FALSE(app.shows("Welcome!"));
}

TEST(LibraryTour, DrawsItsCopiesOverTheRealThingsWithTheTextOnTheRoomierSide) {
    for (const RigOptions& device : {tablet, phone, notchedPhone}) {
        Driver app({.rig = device, .documents = {{"Bath.qbr", R"({"name": "Bath"})"}}});
        const Point newModel = app.centreOf("+");
        const Point model = app.centreOf("Bath");
        const Point title = app.centreOf("Quibra!");
        openTour(app);

        turnPages(app, 1);
        EXPECT_LT(distance(app.centreOf("tileCopy"), newModel), 0.01);
        turnPages(app, 1);
        EXPECT_LT(distance(app.centreOf("tileCopy"), model), 0.01);
        EXPECT_EQ(app.find("Bath")->parent(), app.find("tileCopy"));
        const Box text = app.find("Open an existing model.")->contentBounds();
        // The text stands right of the model on the tablet and left of it on the phones.
        if (device.screen == tablet.screen)
            EXPECT_NEAR(text.left, model.x + 145, 0.01);
        else
            EXPECT_NEAR(text.right, model.x - 135, 0.01);

        turnPages(app, 3);
        EXPECT_EQ(app.centreOf("Quibra!"), title);
        app.tap(title);
        app.tap("GOT IT!");
        EXPECT_EQ(app.app().scenes.overlay(), nullptr);
    }
}

} // namespace
} // namespace quibra
