// The overlay behind the library's title: links to the community, the product's page and the list
// of supporters.
#pragma once

#include "modules/registrationReminder.hpp"
#include "scenes/screenServices.hpp"

namespace quibra {

class MoreInfoOverlay : public Scene {
public:
    MoreInfoOverlay(Group& view, const ScreenServices& services,
                    RegistrationReminder& registration);

private:
    void addLink(std::string text, double level, std::function<void()> action);
    void showSupporters();

    ScreenServices services_;
    RegistrationReminder& registration_;
};

} // namespace quibra
