// The first screen of the first launch: greetings in many languages, faster and faster. It takes no
// input and goes on to the launch screen by itself.
#pragma once

#include "platform/display/text.hpp"
#include "scenes/screenServices.hpp"

namespace quibra {

class WelcomeScreen : public Scene {
public:
    WelcomeScreen(Group& view, const ScreenServices& services);

private:
    void willShow() override;
    void didShow() override;
    void bringInWelcome();

    ScreenServices services_;
    Group* welcome_;
    Text* greeting_;
};

} // namespace quibra
