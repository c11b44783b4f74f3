/*
 * Shows an alert that invites the user to register, unless a flag in AppData or an earlier prompt
 * in this session rules it out. The answer reaches a callback that sets one of the two flags or,
 * on "Later", neither, so a later launch may ask again.
 */
#include "modules/registrationReminder.hpp"

namespace quibra {

RegistrationReminder::RegistrationReminder(Host& host, AppData& appData, const WebAddresses& web)
    : host_(host), appData_(appData), web_(web) {}

void RegistrationReminder::callMeMaybe() {
    if (appData_.isSet(AppFlag::RegistrationDone) || appData_.isSet(AppFlag::DontAskRegistration))
        return;
    if (!std::exchange(shownThisSession_, true))
        showReminder();
}

void RegistrationReminder::openRegistrationPage() {
    host_.openUrl(web_.registrationPage);
    // Set once the page is opened; whether the user then registers is not known here.
    appData_.set(AppFlag::RegistrationDone);
}

void RegistrationReminder::showReminder() {
    // The order must match that of the button labels below.
    enum Button { Ok, Later, DontAskAgain };
    const Alert alert{"Join the community!",
                      "Register to be part of the Quibra community! You'll get the offical WEK "
                      "Guide to getting started with Quibra and will be the first to know about "
                      "Quibra events and new functionality.",
                      {"OK", "Later", "Don't Ask Again"}};
    const auto answered = [this](int button) {
        if (button == Ok)
            openRegistrationPage();
        else if (button == DontAskAgain)
            appData_.set(AppFlag::DontAskRegistration);
    };
    host_.showAlert(alert, {*this, answered});
}

} // namespace quibra
