// The model store: one file for each model in the documents folder, and the list of them. Only
// saving ever replaces a file, and nothing is removed before what takes its place is written.
#pragma once

#include "modules/modelListing.hpp"
#include "platform/core/json.hpp"
#include "platform/core/signal.hpp"
#include "platform/host/host.hpp"

namespace quibra {

class Clock;

enum class StoreResult { Done, BadName, NameTaken, ReadFailed, WriteFailed };

class ModelManager {
public:
    ModelManager(Host& host, const Clock& clock);

    // Newest saved first. The list holds no documents: each is read when it is needed, so none is
    // ever older than its file.
    const std::vector<ListedModel>& currentModels() const { return currentModels_; }
    // Lists the folder anew. A file that holds no document is left out, and left alone.
    void loadSavedModels();
    // Whether a model, or anything else in the folder, has the file of this name.
    bool checkNameConflict(const std::string& name) const;
    Path pathOf(const std::string& name) const;

    // The document in a model's file, with this name whatever name the file gives.
    std::optional<Json> readModel(const std::string& name) const;
    // Writes the file of the document's name. The list catches up at the next listing.
    bool saveModel(const Json& document);
    // Copies a model's file to "NAME.qbr.bak", or to "NAME 2.qbr.bak" and so on where that holds
    // something else.
    bool keepBackup(const std::string& name);

    StoreResult makeNewModel(const std::string& name);
    StoreResult duplicateModel(const std::string& name, const std::string& newName);
    // The model keeps its place in the list.
    StoreResult renameModel(const std::string& name, const std::string& newName);
    bool deleteModel(const std::string& name);
    // Adds a document from outside under the first free, harmless form of a name.
    StoreResult adoptModel(Json document, const std::string& wishedName);

    // After every change of the list.
    Signal<> listChanged;

private:
    StoreResult createFile(Json& document, const std::string& name);
    StoreResult reportUnreadable();
    StoreResult addModel(Json document, const std::string& name);
    Json stampedAsNew(Json document) const;
    void setList(std::vector<ListedModel> models);

    Host& host_;
    const Clock& clock_;
    ModelListing listing_;
    std::vector<ListedModel> currentModels_;
};

} // namespace quibra
