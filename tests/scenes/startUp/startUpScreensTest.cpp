/*
 * Plays the app's start-up through a Driver, from the greetings by way of the launch screen to the
 * terms or the library, and checks what shows and when. Times are read off the app's own clock by
 * msUntil. Tests of several launches build one Driver after another on the same TemporaryFolder,
 * where a launch finds what earlier ones saved, so their order matters.
 */
#include "driver/temporaryFolder.hpp"
#include "support/launches.hpp"

#include <gmock/gmock.h>

namespace quibra {
namespace {

using testing::ElementsAre;

constexpr double twoFrames = 34;

double msUntil(Driver& app, const std::function<bool()>& condition) {
    const Duration start = app.runtime().clock.elapsed();
    // A condition that never comes fails the test here, but the time is still returned and the
    // test goes on.
    EXPECT_TRUE(app.waitUntil(condition));
    return (app.runtime().clock.elapsed() - start).count();
}

double msUntilScene(Driver& app, std::string_view name) {
    return msUntil(app, [&] { return isShowing(app, name); });
}

TEST(WelcomeScreen, GreetsFasterAndFasterAndHandsTheBrandOnToTheLaunchScreen) {
    Driver app = launched();
    EXPECT_TRUE(app.shows("Ni hao"));
    EXPECT_FALSE(app.shows("WELCOME TO"));
    EXPECT_TRUE(app.app().scenes.findScene(sceneNames::modelLibrary));
    EXPECT_NEAR(msUntil(app, [&] { return app.shows("Bonjour"); }), 850, twoFrames);
    // "Hi!" is due 6154 ms after the start; 850 of them went by in the wait above, which leaves
    // 5304.
    EXPECT_NEAR(msUntil(app, [&] { return app.shows("Hi!"); }), 6154 - 850, twoFrames);

    app.wait(1100ms);
    const Box icon = app.find("appIcon")->contentBounds();
    EXPECT_NEAR(app.centreOf("Hi!").y, 0.15 * 768, 0.01);
    EXPECT_NEAR(msUntilScene(app, sceneNames::launchScreen), 600, twoFrames);
    // The icon must not jump as the screens change; 550 ms later its centre has to be at 0.4 * 768
    // = 307.2.
    EXPECT_EQ(app.find("appIcon")->contentBounds(), icon);
    EXPECT_FALSE(app.shows("wekLogo"));

    app.wait(550ms);
    EXPECT_NEAR(app.centreOf("appIcon").y, 0.4 * 768, 0.01);
    app.tap("wekLogo");
    app.tap("duvLogo");
    EXPECT_THAT(app.host().openedUrls, ElementsAre("organisation", "maker"));
}

TEST(TermsScreen, ComesAtEveryLaunchUntilTheUserAgrees) {
    const TemporaryFolder folder;
    launched(folder.path()); // closed during the greetings
    // Opening the terms is not agreeing to them, so the second round must meet this screen again.
    // Only its choice lets the last launch go straight to the library.
    for (const std::string_view choice : {"Terms of Use", "AGREE & CONTINUE"}) {
        Driver app = launched(folder.path());
        EXPECT_NEAR(app.centreOf("appIcon").y, 0.4 * 768, 0.01);
        EXPECT_NEAR(msUntilScene(app, sceneNames::termsScreen), 2500, twoFrames);
        app.wait(1s);
        app.tap(choice);
        if (choice == "Terms of Use")
            EXPECT_THAT(app.host().openedUrls, ElementsAre("terms"));
        else
            EXPECT_TRUE(isShowing(app, sceneNames::modelLibrary));
    }
    Driver app = launched(folder.path());
    EXPECT_NEAR(msUntilScene(app, sceneNames::modelLibrary), 2500, twoFrames);
}

// The white rows between the last row in which the icon's reflection shows and the first in which
// the link does, within the icon's columns.
int clearRowsAboveTheLink(Driver& app) {
    const Box icon = app.find("appIcon")->contentBounds();
    const Bitmap& picture = app.render();
    const auto isInked = [&](int y) {
        for (int x = static_cast<int>(icon.left); x < static_cast<int>(icon.right); ++x) {
            const Color pixel = picture.at(x, y);
            // One channel under 0.97 is enough, so a nearly white pixel with 0.98 in all three
            // counts as clear.
            if (std::min({pixel.red, pixel.green, pixel.blue}) < 0.97)
                return true;
        }
        return false;
    };
    // Starts half an icon's height below the icon. Were row 299 the reflection's last and row 312
    // the link's first, clearFrom would be 300 and the result 12.
    int y = static_cast<int>(icon.bottom + 0.5 * icon.height());
    while (isInked(y))
        ++y;
    const int clearFrom = y;
    while (!isInked(y) && y < picture.height)
        ++y;
    return y - clearFrom;
}

TEST(TermsScreen, KeepsTheIconsReflectionClearOfTheLink) {
    for (const RigOptions& device : {phone, tablet}) {
        Driver app = launched({}, device);
        app.waitForScene(sceneNames::termsScreen);
        app.wait(1s);
        // At least 8 rows on the phone (0.02 * 375 = 7.5) and 16 on the tablet (15.36).
        EXPECT_GE(clearRowsAboveTheLink(app), 0.02 * device.screen.height) << device.screen.width;
    }
}

TEST(LaunchScreen, WaitsForAsLongAsTheSignaturesShow) {
    Driver app = launched();
    app.waitForScene(sceneNames::launchScreen);
    app.wait(600ms);
    const Box icon = app.find("appIcon")->contentBounds();
    app.tap(icon.centre());
    app.wait(300ms);
    EXPECT_FALSE(app.shows("signatures"));

    app.doubleTap(icon.centre());
    const double unfilled = 1 - app.find("loadingBar")->contentBounds().right / 1024;
    // Far longer than the 2500 ms that the screen lasts undisturbed.
    app.wait(10s);
    ASSERT_TRUE(app.shows("signatures"));

    app.doubleTap(icon.centre());
    msUntil(app, [&] { return !app.shows("signatures"); });
    // The rest of the bar takes its share of 2000 ms, and 500 ms follow: with the bar's end at
    // 512, unfilled is 0.5 and 1500 ms remain.
    EXPECT_NEAR(msUntilScene(app, sceneNames::termsScreen), unfilled * 2000 + 500, 2 * twoFrames);
    EXPECT_EQ(app.find("appIcon")->contentBounds(), icon);
}

// The launches, from 1, in which the user was asked to rate the app. In the fourth they agree to.
std::vector<int> launchesThatAskForARating(Os os) {
    const TemporaryFolder folder;
    std::vector<int> asked;
    for (int launch = 1; launch <= 8; ++launch) {
        Driver app = launched(folder.path(), {.system = {os, "12.4"}});
        app.waitForScene(sceneNames::termsScreen);
        RecordingHost& host = app.host();
        EXPECT_TRUE(os == Os::Ios ? host.alerts.empty() : host.storeReviews == 0);
        if (host.storeReviews > 0 || !host.alerts.empty())
            asked.push_back(launch);
        if (!host.alerts.empty()) {
            host.answerAlert(launch == 4 ? 0 : 1);
            app.frame();
            // The count is a bool: one "store" after the fourth launch's answer, an empty list
            // after the others.
            EXPECT_EQ(host.openedUrls, std::vector<std::string>(launch == 4, "store"));
        }
    }
    return asked;
}

TEST(LaunchScreen, AsksForARatingAtEvenLaunchesAndSparesOneAfterAVisitToTheStore) {
    EXPECT_THAT(launchesThatAskForARating(Os::Ios), ElementsAre(2, 4, 6, 8));
    // Agreeing in the fourth launch opens the store, so the sixth is spared. On iOS there is no
    // alert to agree to, and no even launch is left out.
    EXPECT_THAT(launchesThatAskForARating(Os::Android), ElementsAre(2, 4, 8));
}

TEST(LaunchScreen, DoesNotAskForARatingRightAfterAnUpdate) {
    const TemporaryFolder folder;
    // A second launch is one that asks, as the test above shows; the older version number left in
    // the folder prevents it.
    launched(folder.path()).app().appData.setAppVersionNo(1.4);
    Driver app = launched(folder.path());
    app.waitForScene(sceneNames::termsScreen);
    EXPECT_EQ(app.host().storeReviews, 0);
}

} // namespace
} // namespace quibra
