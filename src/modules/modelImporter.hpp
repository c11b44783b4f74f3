// Takes in the model files that other apps hand over, in the way of each platform. It reads and
// removes nothing outside the documents folder, and removes a model's source only once its copy is
// written.
#pragma once

#include "platform/core/json.hpp"
#include "platform/host/host.hpp"

namespace quibra {

class DuvAlert;
class ModelManager;
class Runtime;

class ModelImporter : public Owner {
public:
    ModelImporter(Runtime& runtime, ModelManager& modelManager, DuvAlert& duvAlert);

    void handleFileURL(const std::string& url);

private:
    void importFromInbox(const std::string& url);
    void importModel(const Path& source);

    bool mayReadStorage() const;
    void copyWithPermission(const std::string& url);
    void copyContent(const std::string& url);
    void takeCopy(const std::string& fileName);

    void moveIntoLibrary(const Path& source, Json document, const std::string& name);
    void showFailure();

    Runtime& runtime_;
    Host& host_;
    ModelManager& modelManager_;
    DuvAlert& duvAlert_;
};

} // namespace quibra
