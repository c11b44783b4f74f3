#include "scenes/startUp/launchScreen.hpp"

#include "modules/changeLogModule.hpp"
#include "modules/effects.hpp"
#include "scenes/furniture.hpp"
#include "scenes/sceneNames.hpp"

namespace quibra {
namespace {

constexpr auto introTime = 500ms;
constexpr auto fillTime = 2000ms;
constexpr auto waitWhenFull = 500ms;
constexpr auto fadeTime = 150ms;
constexpr auto halfTurnTime = 250ms;
constexpr double edgeOn = 0.001; // the x scale of a picture that is seen from its side
constexpr Color barColor = Color::hex(0xFFD600);

void onDoubleTap(DisplayObject& object, const Owner& owner, std::function<void()> action) {
    object.onTap(owner, [action = std::move(action)](const TapEvent& tap) {
        if (tap.count == 2)
            action();
        return true;
    });
}

} // namespace

LaunchScreen::LaunchScreen(Group& view, const ScreenServices& services,
                           RateMeReminder& rateMeReminder)
    : Scene(view), services_(services), rateMeReminder_(rateMeReminder) {
    addBackdrop(view, colors::white);
    addLoadingBar();
    brand_ = &view.add<BrandBlock>(services.ui.screen, BrandBlock::launchLevel);

    signatures_ = &brand_->add<Image>("images/quibraSignatures.png");
    signatures_->setName("signatures");
    signatures_->setScale({edgeOn, brand_->icon.scale().y});
    showSide(Side::Icon);

    logos_ = &view.add<Group>();
    addLogo("wekLogo", 0.3, services.web.organisationSite);
    addLogo("duvLogo", 0.7, services.web.makerSite);
}

void LaunchScreen::addLoadingBar() {
    const ScaleManager& screen = services_.ui.screen;
    const Size size{screen.sW, 0.008 * screen.sH};
    view().add<Rect>(size, colors::white.withAlpha(0.5)).place(anchors::topLeft, {});
    barFill_ = &view().add<Rect>(size, barColor);
    barFill_->setName("loadingBar");
    barFill_->place(anchors::topRight, {});
}

void LaunchScreen::addLogo(const std::string& name, double across, const std::string& address) {
    const ScaleManager& screen = services_.ui.screen;
    auto& logo = logos_->add<Image>("images/" + name + ".png");
    logo.setName(name);
    logo.setScale(2 * screen.duvAR3200ScaleFactor);
    logo.setPosition(screen.at(across, 0.82));
    effects::onTap(logo, *this, [this, address] { services_.ui.runtime.host.openUrl(address); });
}

void LaunchScreen::willShow() {
    onDoubleTap(brand_->icon, whileShown(), [this] { showSignatures(); });
    onDoubleTap(*signatures_, whileShown(), [this] { hideSignatures(); });
}

void LaunchScreen::didShow() {
    if (services_.scenes.previousSceneName() == sceneNames::welcomeScreen)
        takeOverFromWelcome();
    else
        services_.scenes.loadScene(sceneNames::modelLibrary);

    Runtime& runtime = services_.ui.runtime;
    filling_ = runtime.transitions.to(*barFill_, fillTime, {.x = services_.ui.screen.sW / 2});
    filling_.then(whileShown(), [this, &runtime] {
        runtime.timers.after(waitWhenFull, whileShown(), [this] { leave(); });
    });
}

void LaunchScreen::didHide() {
    const bool isNewVersion = changeLogModule::showChangeMaybe(services_.appData);
    if (!isNewVersion && services_.appData.sessionCount() % 2 == 0)
        rateMeReminder_.callMeMaybe();
}

void LaunchScreen::takeOverFromWelcome() {
    Transitions& transitions = services_.ui.runtime.transitions;
    const double sH = services_.ui.screen.sH;
    brand_->setY(BrandBlock::welcomeLevel * sH);
    logos_->setAlpha(0);
    transitions.to(*brand_, introTime, {.y = BrandBlock::launchLevel * sH});
    transitions.to(*logos_, introTime, {.alpha = 1});
}

void LaunchScreen::showSignatures() {
    filling_.pause();
    turn(brand_->reflection, -edgeOn);
    turn(brand_->icon, -edgeOn).then(*this, [this] {
        showSide(Side::Signatures);
        turn(*signatures_, signatures_->scale().y);
    });
}

void LaunchScreen::hideSignatures() {
    turn(*signatures_, -edgeOn).then(*this, [this] {
        showSide(Side::Icon);
        turn(brand_->reflection, brand_->icon.scale().y);
        turn(brand_->icon, brand_->icon.scale().y);
        filling_.resume();
    });
}

void LaunchScreen::showSide(Side side) {
    signatures_->setVisible(side == Side::Signatures);
    brand_->icon.setVisible(side == Side::Icon);
    brand_->reflection.setVisible(side == Side::Icon);
}

Transition LaunchScreen::turn(DisplayObject& picture, double xScale) {
    return services_.ui.runtime.transitions.to(picture, halfTurnTime, {.xScale = xScale});
}

void LaunchScreen::leave() {
    const bool hasAgreed = services_.appData.isSet(AppFlag::TermsAgreed);
    services_.scenes.gotoScene(hasAgreed ? sceneNames::modelLibrary : sceneNames::termsScreen,
                               fadeTime);
}

} // namespace quibra
