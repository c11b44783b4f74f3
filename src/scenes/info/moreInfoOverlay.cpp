/*
 * Lays three text links and a back button over a full-screen backdrop. A link is a caption, a
 * height and a callback, wired up by addLink; the outside pages open through the host or the
 * registration reminder, while the supporters' list is another overlay with a callback that leads
 * back here.
 */
#include "scenes/info/moreInfoOverlay.hpp"

#include "modules/effects.hpp"
#include "modules/palette.hpp"
#include "scenes/furniture.hpp"
#include "scenes/info/donorList.hpp"

namespace quibra {

MoreInfoOverlay::MoreInfoOverlay(Group& view, const ScreenServices& services,
                                 RegistrationReminder& registration)
    : Scene(view), services_(services), registration_(registration) {
    addBackdrop(view, palette::curtain).swallowInput(*this);
    addLink("Join the Quibra! Community", 0.25, [this] { registration_.openRegistrationPage(); });
    addLink("Quibra! website", 0.5,
            [this] { services_.ui.runtime.host.openUrl(services_.web.productPage); });
    addLink("Quibra! supporters", 0.75, [this] { showSupporters(); });
    effects::onTap(addBackButton(view, services.ui.screen), *this,
                   [this] { services_.scenes.hideOverlay(); });
}

// The level is the second argument of screen.at: 0.25, 0.5 and 0.75 spread the links down the
// screen. Text is 3% of the screen's width but at least 20, so a width of 1000 gives 30 and a
// width of 500 gives 20 instead of 15.
void MoreInfoOverlay::addLink(std::string text, double level, std::function<void()> action) {
    const ScaleManager& screen = services_.ui.screen;
    const TextStyle style{.size = std::max(20.0, 0.03 * screen.sW),
                          .color = colors::white,
                          .wrapWidth = 0.35 * screen.sW};
    effects::onTap(addText(view(), std::move(text), style, screen.at(0.5, level)), *this,
                   std::move(action));
}

// The list takes this overlay's place, so its way back holds copies of what it needs.
void MoreInfoOverlay::showSupporters() {
    // The registration is held by reference, so it must outlive the supporters' list; the services
    // are copied.
    const auto goBack = [services = services_, &registration = registration_] {
        services.scenes.showOverlay<MoreInfoOverlay>({}, services, registration);
    };
    services_.scenes.showOverlay<DonorList>({}, services_.ui, goBack);
}

} // namespace quibra
