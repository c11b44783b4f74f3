// Asks the user to rate the app, at most once a launch.
#pragma once

#include "modules/appData.hpp"
#include "modules/settings.hpp"
#include "platform/host/host.hpp"

namespace quibra {

class RateMeReminder : public Owner {
public:
    RateMeReminder(Host& host, AppData& appData, const WebAddresses& web);

    // A user who went to the store is spared the next prompt.
    void callMeMaybe();

private:
    void showReminder();

    Host& host_;
    AppData& appData_;
    const WebAddresses& web_;
    bool shownThisSession_ = false;
};

} // namespace quibra
