/*
 * Takes the app through its first launches by taps and waits: from the welcome screen to a running
 * model, then on to the prompts of the later launches. The helpers depend on the screen they start
 * from: openNewestModel needs the library, and backToLibrary the edit screen that it leaves open.
 * Later launches share the first one's data folder, which carries over what the app remembers,
 * while each has a Driver, and so a list of alerts, of its own.
 */
#include "driver/temporaryFolder.hpp"
#include "support/launches.hpp"

#include <gmock/gmock.h>

namespace quibra {
namespace {

using testing::ElementsAreArray;

void openNewestModel(Driver& app) {
    app.tap(app.app().modelManager.currentModels().at(0).name);
    // A failed ASSERT leaves only this helper; the test that called it goes on.
    ASSERT_TRUE(app.waitForScene(sceneNames::editScene));
    app.wait(500ms);
}

void backToLibrary(Driver& app) {
    app.tap("back");
    ASSERT_TRUE(app.waitForScene(sceneNames::modelLibrary));
}

std::vector<std::string> alertTitles(Driver& app) {
    std::vector<std::string> titles;
    for (const Alert& alert : app.host().alerts)
        titles.push_back(alert.title);
    return titles;
}

void goFromWelcomeToARun(Driver& app) {
    EXPECT_TRUE(isShowing(app, sceneNames::welcomeScreen));
    ASSERT_TRUE(app.waitForScene(sceneNames::launchScreen));
    ASSERT_TRUE(app.waitForScene(sceneNames::termsScreen));
    app.wait(300ms);
    app.tap("AGREE & CONTINUE");

    EXPECT_TRUE(app.shows("Welcome!"));
    turnPages(app, 4);
    app.tap("GOT IT!");

    openNewestModel(app);
    EXPECT_TRUE(app.shows("This is your canvas."));
    turnPages(app, 6);
    app.tap("GOT IT!");

    app.tap({app.centreOf("play").x, 20});
    EXPECT_TRUE(isShowing(app, sceneNames::playScene));
    EXPECT_TRUE(app.waitUntil([&] { return app.app().quibraEngine.model()->timeCount > 5; }));
}

// The rating prompt comes at even launches, and the sign-up prompt at every launch until the user
// declines it, on a tablet as on a phone.
TEST(FirstLaunch, LeadsToARunAndLeavesThePromptsForTheLaterLaunches) {
    constexpr int dontAskAgain = 2;
    for (auto [os, device] : {std::pair{Os::Ios, tablet}, {Os::Android, phone}}) {
        device.system = {os, "12.4"};
        const TemporaryFolder folder;
        {
            Driver app = launched(folder.path(), device);
            goFromWelcomeToARun(app);
            EXPECT_EQ(app.host().alerts.size() + app.host().storeReviews, 0);
        }

        for (int launch = 2; launch <= 4; ++launch) {
            Driver app = launched(folder.path(), device);
            ASSERT_TRUE(app.waitForScene(sceneNames::modelLibrary));
            // The second visit shows that no prompt comes twice within a launch.
            for (int visit = 0; visit < 2; ++visit) {
                openNewestModel(app);
                backToLibrary(app);
            }
            const bool isEven = launch % 2 == 0;
            std::vector<std::string> expected;
            // On Android, launch 2 expects both titles, launch 3 only the sign-up, which is then
            // declined, and launch 4 only the rating. On iOS the even launches ask for a store
            // review instead of showing the rating alert.
            if (os == Os::Android && isEven)
                expected.emplace_back("Enjoying Quibra?");
            if (launch < 4)
                expected.emplace_back("Join the community!");
            EXPECT_THAT(alertTitles(app), ElementsAreArray(expected)) << launch;
            EXPECT_EQ(app.host().storeReviews, os == Os::Ios && isEven ? 1 : 0) << launch;
            if (launch == 3) {
                app.host().answerAlert(dontAskAgain);
                app.wait(100ms);
            }
        }
    }
}

TEST(FirstLaunch, SwallowsTheBackKeyOnEveryScreen) {
    Driver app = launched();
    const auto isSwallowed = [&](const std::string& key) {
        return app.runtime().input.pressKey({.name = key});
    };
    for (const std::string_view scene : {sceneNames::welcomeScreen, sceneNames::launchScreen}) {
        ASSERT_TRUE(app.waitForScene(scene));
        EXPECT_TRUE(isSwallowed("back"));
        EXPECT_TRUE(isSwallowed("b"));
        // A key without a meaning here is let through, so the two above are not swallowed merely
        // because every key is.
        EXPECT_FALSE(isSwallowed("a"));
        app.frame();
        EXPECT_TRUE(isShowing(app, scene));
    }
}

} // namespace
} // namespace quibra
