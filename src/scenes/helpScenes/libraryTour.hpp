// The five help pages of the model library, as an overlay over it.
#pragma once

#include "scenes/modelLibrary/hostValues.hpp"
#include "scenes/screenServices.hpp"

namespace quibra {

class LibraryTour : public Scene {
public:
    LibraryTour(Group& view, const ScreenServices& services, HostValues host);

private:
    void welcomeHelp(Group& page);
    void startNewModel(Group& page);
    void openExistingModel(Group& page);
    void selectAModel(Group& page);
    void titleTapHelp(Group& page);

    Group& addModelTile(Group& page, std::string text);

    const ScaleManager& screen_;
    AppData& appData_;
    HostValues host_;
};

} // namespace quibra
