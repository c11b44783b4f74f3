#include "driver/temporaryFolder.hpp"
#include "support/launches.hpp"

#include <gmock/gmock.h>

namespace quibra {
namespace {

using testing::ElementsAre;

void openNewestModel(Driver& app) {
    app.tap(app.app().modelManager.currentModels().at(0).name);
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

TEST(FirstLaunch, LeadsToARunAndLeavesOnlyThePromptsForTheNext) {
    for (const Os os : {Os::Ios, Os::Android}) {
        const TemporaryFolder folder;
        const RigOptions device{.system = {os, "12.4"}};
        {
            Driver app = launched(folder.path(), device);
            goFromWelcomeToARun(app);
            EXPECT_EQ(app.host().alerts.size() + app.host().storeReviews, 0);
        }

        Driver app = launched(folder.path(), device);
        ASSERT_TRUE(app.waitForScene(sceneNames::modelLibrary));
        for (int visit = 0; visit < 2; ++visit) {
            openNewestModel(app);
            backToLibrary(app);
        }
        EXPECT_EQ(app.host().storeReviews, os == Os::Ios ? 1 : 0);
        if (os == Os::Ios)
            EXPECT_THAT(alertTitles(app), ElementsAre("Join the community!"));
        else
            EXPECT_THAT(alertTitles(app), ElementsAre("Enjoying Quibra?", "Join the community!"));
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
        EXPECT_FALSE(isSwallowed("a"));
        app.frame();
        EXPECT_TRUE(isShowing(app, scene));
    }
}

} // namespace
} // namespace quibra
