// Stands between the launch screen and the library until the user has accepted the terms of use.
#pragma once

#include "scenes/screenServices.hpp"

namespace quibra {

class TermsScreen : public Scene {
public:
    TermsScreen(Group& view, const ScreenServices& services);

private:
    void willShow() override;
    void didShow() override;

    ScreenServices services_;
    DisplayObject* brand_;
    DisplayObject* link_;
    DisplayObject* agreeButton_;
};

} // namespace quibra
