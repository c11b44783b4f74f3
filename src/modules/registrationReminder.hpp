// Asks the user to join the community on the web, at most once a launch, until they do or decline.
#pragma once

#include "modules/appData.hpp"
#include "modules/settings.hpp"
#include "platform/host/host.hpp"

namespace quibra {

class RegistrationReminder : public Owner {
public:
    RegistrationReminder(Host& host, AppData& appData, const WebAddresses& web);

    void callMeMaybe();
    // A user who has been to the page is not asked again.
    void openRegistrationPage();

private:
    void showReminder();

    Host& host_;
    AppData& appData_;
    const WebAddresses& web_;
    bool shownThisSession_ = false;
};

} // namespace quibra
