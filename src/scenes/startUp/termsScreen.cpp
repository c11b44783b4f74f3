/*
 * Lays out the page once in the constructor and plays its entrance from the two show phases.
 * willShow makes the link and the button transparent and connects their taps under whileShown();
 * didShow then moves the brand up and fades the two in. A tap on the link opens the terms through
 * the host, while a tap on the button sets the flag and then goes to the library.
 */
#include "scenes/startUp/termsScreen.hpp"

#include "modules/effects.hpp"
#include "scenes/furniture.hpp"
#include "scenes/sceneNames.hpp"
#include "scenes/startUp/brandBlock.hpp"

namespace quibra {
namespace {

constexpr auto entranceTime = 300ms;

Group& addAgreeButton(Group& parent, const ScaleManager& screen) {
    auto& button = parent.add<Group>();
    button.setName("agree");
    button.setPosition(screen.at(0.5, 0.75));
    const Text& label =
        addText(button, "AGREE & CONTINUE", {.size = 100 * screen.duvAR3200ScaleFactor}, {});
    // The box takes its size from the label, a fifth larger each way, so the label has to be added
    // first; toBack then keeps the later box from covering it.
    auto& box = button.add<Rect>(label.size() * 1.2);
    box.setStroke({.width = 3});
    box.toBack();
    return button;
}

} // namespace

TermsScreen::TermsScreen(Group& view, const ScreenServices& services)
    : Scene(view), services_(services) {
    const ScaleManager& screen = services.ui.screen;
    addBackdrop(view, colors::white);
    brand_ = &view.add<BrandBlock>(screen, BrandBlock::launchLevel);
    link_ = &addText(view, "Terms of Use", {.size = 80 * screen.duvAR3200ScaleFactor},
                     screen.at(0.5, 0.6));
    agreeButton_ = &addAgreeButton(view, screen);
}

void TermsScreen::willShow() {
    Runtime& runtime = services_.ui.runtime;
    link_->setAlpha(0);
    effects::onTap(*link_, whileShown(),
                   [this, &runtime] { runtime.host.openUrl(services_.web.termsOfUse); });

    agreeButton_->setAlpha(0);
    effects::click(*agreeButton_, runtime.input, whileShown());
    effects::onTap(*agreeButton_, whileShown(), [this] {
        services_.appData.set(AppFlag::TermsAgreed);
        services_.scenes.gotoScene(sceneNames::modelLibrary);
    });
}

void TermsScreen::didShow() {
    Transitions& transitions = services_.ui.runtime.transitions;
    // Dividing by iconScale makes the block's scale times iconScale come to 2.7, whatever
    // iconScale is.
    transitions.to(*brand_, entranceTime,
                   {.y = 0.3 * services_.ui.screen.sH, .scale = 2.7 / BrandBlock::iconScale});
    transitions.to(*link_, entranceTime, {.alpha = 1});
    transitions.to(*agreeButton_, entranceTime, {.alpha = 1});
}

} // namespace quibra
