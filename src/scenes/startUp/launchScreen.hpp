// The screen of every launch: the brand, two logos and a loading bar. It leads to the library, by
// way of the terms until they are accepted. A double tap turns the icon over to show its makers'
// signatures, and holds the bar.
#pragma once

#include "modules/rateMeReminder.hpp"
#include "scenes/screenServices.hpp"
#include "scenes/startUp/brandBlock.hpp"

namespace quibra {

class LaunchScreen : public Scene {
public:
    LaunchScreen(Group& view, const ScreenServices& services, RateMeReminder& rateMeReminder);

private:
    enum class Side { Icon, Signatures };

    void willShow() override;
    void didShow() override;
    void didHide() override;

    void addLoadingBar();
    void addLogo(const std::string& name, double across, const std::string& address);
    void takeOverFromWelcome();
    void showSignatures();
    void hideSignatures();
    void showSide(Side side);
    Transition turn(DisplayObject& picture, double xScale);
    void leave();

    ScreenServices services_;
    RateMeReminder& rateMeReminder_;
    DisplayObject* barFill_;
    BrandBlock* brand_;
    Image* signatures_;
    Group* logos_;
    Transition filling_;
};

} // namespace quibra
