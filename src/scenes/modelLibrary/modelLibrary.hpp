// The home screen: every saved model as a tile, to be opened, or selected and then shared, deleted,
// renamed or duplicated. It follows the store's list by itself.
#pragma once

#include "modules/modelManager.hpp"
#include "platform/scene/sceneManager.hpp"
#include "scenes/modelLibrary/fileGrid.hpp"
#include "scenes/modelLibrary/topBar.hpp"
#include "scenes/modelNameOverlay.hpp"

namespace quibra {

class AppData;

class ModelLibrary : public Scene {
public:
    // Where the library leads.
    struct Exits {
        // Gets the document as its file holds it now, under the name that the tile shows.
        std::function<void(const Json& document)> openModel;
        std::function<void()> showMoreInfo;
        std::function<void(const HostValues&)> showTour;
    };

    ModelLibrary(Group& view, const Ui& ui, SceneManager& scenes, ModelManager& modelManager,
                 AppData& appData, Exits exits);

    // The selected models' names, in the order in which they were selected.
    const std::vector<std::string>& selection() const { return selection_; }

private:
    // JustBegan lasts from a hold that selects until the next release, which then changes nothing.
    enum class SelectMode { Off, JustBegan, On };

    void willShow() override;
    void didShow() override;

    void populateFileGrid();
    void modelHeld(const std::string& name);
    void modelReleased(const std::string& name);
    void toggleSelection(const std::string& name);
    void deselectAll();
    void showSelection();

    void open(const std::string& name);
    void askForName(NameRequest request);
    void deleteSelected();
    void shareSelected();
    void showTour();

    const Ui& ui_;
    SceneManager& scenes_;
    ModelManager& modelManager_;
    AppData& appData_;
    Exits exits_;
    Rect& background_;
    FileGrid grid_;
    Rect& band_;
    TopBar topBar_;
    std::vector<std::string> selection_;
    SelectMode fileSelectMode_ = SelectMode::Off;
};

} // namespace quibra
