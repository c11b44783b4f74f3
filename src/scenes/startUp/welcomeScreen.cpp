/*
 * Plans the whole show in willShow as timers: one for each change of greeting, one that swaps the
 * last greeting for the welcome, and one that leaves. The constructor has already put the first
 * greeting up and left the welcome transparent, half a screen low, for bringInWelcome to raise.
 */
#include "scenes/startUp/welcomeScreen.hpp"

#include "scenes/furniture.hpp"
#include "scenes/sceneNames.hpp"
#include "scenes/startUp/brandBlock.hpp"

#include <array>

namespace quibra {
namespace {

constexpr std::array greetings{"Ni hao", "Bonjour", "Hej",      "Hallo",      "Merhaba",
                               "Bok",    "Aloha",   "Namaste",  "Konnichiwa", "Hola",
                               "Salam",  "Sveiki",  "Annyeong", "Hola",       "Hei",
                               "Oi",     "Ahoj",    "Ciao",     "Hi!"};
// Typed as Duration because std::max, which compares it with the gap, takes two arguments of one
// type.
constexpr Duration shortestGreeting = 200ms;
constexpr auto lastGreetingTime = 500ms;
constexpr auto closingTime = 500ms;
constexpr auto welcomeTime = 700ms;

} // namespace

WelcomeScreen::WelcomeScreen(Group& view, const ScreenServices& services)
    : Scene(view), services_(services) {
    const ScaleManager& screen = services.ui.screen;
    const double unit = screen.duvAR3200ScaleFactor;
    addBackdrop(view, colors::white);

    welcome_ = &view.add<Group>();
    welcome_->add<BrandBlock>(screen, BrandBlock::welcomeLevel);
    addText(*welcome_, "WELCOME TO", {Font::RobotoLight, 100 * unit}, screen.at(0.5, 0.25));
    welcome_->setAlpha(0);
    welcome_->setY(0.5 * screen.sH);

    greeting_ = &addText(view, greetings[0], {Font::RobotoLight, 400 * unit}, screen.at(0.5, 0.4));
    greeting_->setName("greeting");
}

// Every timer counts from the start, so that their rounding to frames doesn't add up.
void WelcomeScreen::willShow() {
    Timers& timers = services_.ui.runtime.timers;
    Duration gap = 1000ms;
    Duration due{};
    for (std::size_t i = 1; i < greetings.size(); ++i) {
        // The gaps run 850, 722.5, 614 ms and so on, and stay at 200 from the tenth change. The 18
        // changes end at about 6.15 s, the welcome comes in at 6.65 s and the scene changes at
        // 7.85 s.
        gap = std::max(shortestGreeting, 0.85 * gap);
        due += gap;
        timers.after(due, whileShown(), [this, i] { greeting_->setText(greetings[i]); });
    }
    due += lastGreetingTime;
    timers.after(due, whileShown(), [this] { bringInWelcome(); });
    timers.after(due + closingTime + welcomeTime, whileShown(),
                 [this] { services_.scenes.gotoScene(sceneNames::launchScreen); });
}

void WelcomeScreen::didShow() {
    // Asks for the library while the greetings run, although the launch screen is the next scene.
    services_.scenes.loadScene(sceneNames::modelLibrary);
}

void WelcomeScreen::bringInWelcome() {
    Transitions& transitions = services_.ui.runtime.transitions;
    transitions.to(*greeting_, closingTime, {.y = 0.15 * services_.ui.screen.sH, .scale = 0.5});
    transitions.to(*welcome_, closingTime, {.y = 0, .alpha = 1});
}

} // namespace quibra
