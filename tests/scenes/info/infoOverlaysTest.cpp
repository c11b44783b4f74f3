/*
 * Checks the pages reached by tapping the title in the library: the links that they open, and the
 * list of supporters that scrolls by itself. Positions beneath a page are read before it covers
 * them, and the list is timed by letting the driver's clock run.
 */
#include "platform/controls/sectionedList.hpp"
#include "support/launches.hpp"

#include <gmock/gmock.h>

namespace quibra {
namespace {

TEST(MoreInfo, OpensItsPagesAndKeepsTouchesFromTheLibrary) {
    Driver app({.settings = namedAddresses});
    const Point newModelTile = app.centreOf("+");
    app.tap("Quibra!");
    // This lands where the new model tile lies under the page. The website link still answers
    // afterwards, so the tile didn't take the tap.
    app.tap(newModelTile);
    app.tap("Quibra! website");
    EXPECT_FALSE(app.app().appData.isSet(AppFlag::RegistrationDone));
    app.tap("Join the Quibra! Community");
    EXPECT_TRUE(app.app().appData.isSet(AppFlag::RegistrationDone));
    EXPECT_THAT(app.host().openedUrls, testing::ElementsAre("product", "registration"));

    app.tap("back");
    EXPECT_EQ(app.app().scenes.overlay(), nullptr);
}

TEST(Supporters, ScrollFromTheTopToTheirLastLineAtEveryShowing) {
    for (const Size screen : {phone.screen, tablet.screen, Size{1600, 1200}}) {
        Driver app({.rig = {.screen = screen}});
        app.tap("Quibra!");
        // The second showing has to start from the top again, not from where the first one
        // stopped.
        for (int showing = 0; showing < 2; ++showing) {
            app.tap("Quibra! supporters");
            auto& list = dynamic_cast<SectionedList&>(*app.find("supporters"));
            EXPECT_EQ(list.rowCount(), 63);
            EXPECT_TRUE(app.shows("Supporter 1"));
            app.wait(62s);
            const double nearTheEnd = list.offset();
            app.wait(2s);
            // After 62 s the list has covered 62.2 / 63, or about 0.987, of the offset that it has
            // two seconds later.
            EXPECT_NEAR(nearTheEnd / list.offset(), 62.2 / 63, 0.003);
            ASSERT_TRUE(app.shows("100 further donors"));
            EXPECT_LT(app.find("100 further donors")->contentBounds().bottom, screen.height);
            app.tap("back");
        }
        EXPECT_TRUE(app.shows("Quibra! website"));
    }
}

} // namespace
} // namespace quibra
