// Asks for a model's name, and has the store make, rename or duplicate the model.
#pragma once

#include "modules/modelManager.hpp"
#include "platform/core/signal.hpp"
#include "platform/scene/sceneManager.hpp"
#include "scenes/modelLibrary/nameCard.hpp"
#include "scenes/slidingCard.hpp"

namespace quibra {

enum class NamePurpose { NewModel, Rename, Duplicate };

struct NameRequest {
    NamePurpose purpose = NamePurpose::NewModel;
    std::string model; // the one to rename or duplicate
};

// Tells the user, by a toast, why the store refused.
void showStoreFailure(DuvAlert& duvAlert, StoreResult result);

class ModelNameOverlay : public Scene {
public:
    ModelNameOverlay(Group& view, const Ui& ui, SceneManager& scenes, ModelManager& modelManager,
                     NameRequest request);

    // Raised when the store has done what was asked.
    Signal<> accepted;

private:
    void willShow() override;

    void submit();
    StoreResult store(const std::string& name);
    void slideOut();

    const Ui& ui_;
    SceneManager& scenes_;
    ModelManager& modelManager_;
    NameRequest request_;
    Rect& backdrop_;
    NameCard& card_;
    SlidingCard slide_;
    Scope untilSlideOut_;
};

} // namespace quibra
