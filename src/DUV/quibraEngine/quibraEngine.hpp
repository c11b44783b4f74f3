// The engine's facade and the owner of the one open model: it loads, saves and deletes it, keeps
// its undo history and checks its health.
#pragma once

#include "DUV/quibraEngine/canvas.hpp"
#include "DUV/quibraEngine/model.hpp"
#include "modules/fileCompatibilityModule.hpp"
#include "modules/undoManager.hpp"
#include "platform/core/signal.hpp"

namespace quibra {

class ModelManager;

// Unless it says otherwise, an operation does nothing while no model is open.
class QuibraEngine : public Owner {
public:
    QuibraEngine(const Ui& ui, ModelManager& modelManager);
    ~QuibraEngine();

    // Null while the library shows, and for a moment after the edit screen has come.
    Model* model() const { return model_.get(); }
    EditSession& editSession() { return editSession_; }
    Canvas& canvas() { return canvas_; }
    FluidInfra& fluidInfra() { return canvas_.fluidInfra(); }
    UndoManager<ModelDocument>& undoManager() { return undoManager_; }

    // Opens the document of a model file, fits it to the screen and starts its undo history.
    void loadModel(Json document);
    void deleteModel();
    // Needs a model. A connector that is still being drawn is left out.
    ModelDocument getModelData() const;

    // A failure shows a toast and leaves the earlier file whole. The model is also saved when the
    // app is suspended or closed.
    bool saveCurrentModel();
    void startAutoSave();
    void stopAutoSave();

    void captureUndoState();
    void undo();
    void redo();

    // Asks every element; those that fail mark themselves.
    bool checkHealth();
    void refreshConnectorPolarity();

    // After every load, undo and redo: the name and the background may be new.
    Signal<> modelLoaded;
    // With the result of every health check, also of those that follow a repair.
    Signal<bool> healthChecked;

private:
    void rebuild(const ModelDocument& document);
    void discardModel();
    bool keepOriginal();
    // A model that failed its last health check may have been mended.
    void recheckPoorHealth();

    const Ui& ui_;
    ModelManager& modelManager_;
    FileCompatibilityModule fileCompatibilityModule_;
    EditSession editSession_;
    Canvas canvas_;
    UndoManager<ModelDocument> undoManager_;
    std::unique_ptr<Model> model_;
    // Part of the model's file was dropped on loading, and no copy of that file is kept yet.
    bool originalIsUnkept_ = false;
    bool poorModelHealth_ = false;
    Scope saveTimer_;
    Scope healthTimer_;
};

} // namespace quibra
