/*
 * Asks for a rating through the system's review request on iOS and through an alert on Android; on
 * other platforms the session's one turn passes with nothing shown.
 */
#include "modules/rateMeReminder.hpp"

#include "platform/core/numbers.hpp"

namespace quibra {
namespace {

// The first four characters are enough: "10.3.1" gives 10.3 and passes, "10.2.1" gives 10.2 and
// does not.
bool hasStoreReview(const std::string& iosVersion) {
    return parseNumber(iosVersion.substr(0, 4)).value_or(0) >= 10.3;
}

} // namespace

RateMeReminder::RateMeReminder(Host& host, AppData& appData, const WebAddresses& web)
    : host_(host), appData_(appData), web_(web) {}

void RateMeReminder::callMeMaybe() {
    if (appData_.isSet(AppFlag::RatingDone))
        appData_.clear(AppFlag::RatingDone);
    else if (!std::exchange(shownThisSession_, true))
        showReminder();
}

void RateMeReminder::showReminder() {
    const SystemInfo& system = host_.systemInfo();
    if (system.os == Os::Ios && hasStoreReview(system.osVersion))
        host_.requestStoreReview();
    if (system.os != Os::Android)
        return;

    enum Button { Ok, Later };
    const auto answered = [this](int button) {
        if (button == Ok) {
            host_.openUrl(web_.storePage);
            appData_.set(AppFlag::RatingDone);
        }
    };
    host_.showAlert({"Enjoying Quibra?", "Rate it on Google Play!", {"OK", "Later"}},
                    {*this, answered});
}

} // namespace quibra
