/*
 * Checks the prompts that may greet the user at a launch: the change of version, the request for a
 * rating and the invitation to register. Each decides from AppData and the system whether to show
 * itself. A new AppData over the same rig stands for another launch and knows what the last one
 * saved, while the reminder object remembers what it did in its own launch.
 */
#include "driver/rig.hpp"
#include "modules/changeLogModule.hpp"
#include "modules/rateMeReminder.hpp"
#include "modules/registrationReminder.hpp"
#include "platform/host/desktop/desktopHost.hpp"

#include <gmock/gmock.h>

namespace quibra {
namespace {

const WebAddresses web{.registrationPage = "registration"};

AppData appDataOf(Rig& rig) {
    return {rig.host().files(), rig.host().supportFolder()};
}

TEST(VersionChange, IsReportedOnceForAnotherStoredVersion) {
    Rig rig;
    AppData appData = appDataOf(rig);
    // A stored 1.5005 passes for the present version and 1.502 does not.
    for (const auto& [stored, isChange] : {std::pair{1.4, true}, {1.5005, false}, {1.502, true}}) {
        appData.setAppVersionNo(stored);
        EXPECT_EQ(changeLogModule::showChangeMaybe(appData), isChange) << stored;
        // Silent, because the first call stored the present version.
        EXPECT_FALSE(changeLogModule::showChangeMaybe(appData));
    }
}

TEST(RatingPrompt, NeedsASystemThatHasTheStoreReviewAndComesOnceALaunch) {
    // The line runs between 10.2.1 and 10.3.3. Versions compare as numbers, since 9.3.5 would come
    // after 10.3.3 as text. An empty version counts as too old.
    const std::vector<std::pair<SystemInfo, int>> cases{
        {{Os::Ios, "9.3.5"}, 0},      {{Os::Ios, "10.2.1"}, 0}, {{Os::Ios, "10.3.3"}, 1},
        {{Os::Ios, "12.4"}, 1},       {{Os::Ios, ""}, 0},       {{Os::Other, "12.4"}, 0},
        {simulatedSystem(Os::Ios), 1}};
    for (const auto& [system, reviews] : cases) {
        Rig rig({.system = system});
        AppData appData = appDataOf(rig);
        RateMeReminder reminder(rig.host(), appData, web);
        reminder.callMeMaybe();
        reminder.callMeMaybe();
        EXPECT_EQ(rig.host().storeReviews, reviews) << system.osVersion;
        EXPECT_TRUE(rig.host().alerts.empty());
    }
}

TEST(SignUpPrompt, ComesOnceALaunchUntilTheUserAcceptsOrDeclines) {
    struct Case {
        std::string button;
        std::size_t promptsInTwoLaunches;
        std::vector<std::string> opened;
    };
    const std::vector<Case> cases{
        {"OK", 1, {"registration"}}, {"Later", 2}, {"Don't Ask Again", 1}};
    // The index is both the case and the button pressed, so the cases stand in the order of the
    // alert's buttons.
    for (std::size_t button = 0; button < cases.size(); ++button) {
        Rig rig;
        for (int launch = 0; launch < 2; ++launch) {
            AppData appData = appDataOf(rig);
            RegistrationReminder reminder(rig.host(), appData, web);
            reminder.callMeMaybe();
            // A prompt in the second launch stays unanswered; it is there to be counted.
            if (launch == 0)
                rig.host().answerAlert(button);
            rig.frame();
            // Asks again within the same launch, which must add no prompt even after "Later".
            reminder.callMeMaybe();
        }
        EXPECT_EQ(rig.host().alerts.at(0).buttons.at(button), cases[button].button);
        EXPECT_EQ(rig.host().alerts.size(), cases[button].promptsInTwoLaunches);
        EXPECT_EQ(rig.host().openedUrls, cases[button].opened);
    }
}

} // namespace
} // namespace quibra
