/*
 * Takes the URL of a file that was opened with the app and brings its model into the library. On
 * iOS the file is found inside the documents folder and judged by its content; on Android the host
 * first copies it into that folder, if storage may be read, and the copy is judged by its name.
 * Both ways use moveIntoLibrary for a model that can't stay under its present file name or place.
 * On other systems nothing happens.
 */
#include "modules/modelImporter.hpp"

#include "modules/duvAlert.hpp"
#include "modules/jsonFile.hpp"
#include "modules/modelManager.hpp"
#include "modules/modelNames.hpp"
#include "platform/core/urls.hpp"
#include "platform/runtime.hpp"

#include <nlohmann/json.hpp>

namespace quibra {
namespace {

constexpr auto storagePermission = "Storage";
constexpr auto listingDelay = 50ms;

const std::string whyStorage =
    "Quibra needs to access this device's storage so you can share and import models.";
const std::string howToGrant = "Please go to Settings and grant Quibra access";

const Alert incompatibleFile{"Sorry!",
                             "The file you're trying to import is incompatible with Quibra"};
const Alert corruptFile{"Sorry!", "The file you're trying to import seems to be corrupt."};
const Alert cannotImport{"Oh oh", "I can't import the file. Move the file into the Quibra "
                                  "documents folder in the iOS Files app and try again please."};
const Alert permissionRefused{
    "Oh oh!", "Required permission to access the device's storage was not granted. " + howToGrant};
const Alert needsPermission{"Quibra needs permission", whyStorage + " " + howToGrant + "."};

// What follows the documents folder in a URL. The system may spell the way to that folder
// differently, and then only its name can be looked for.
std::optional<Path> pathWithin(const Path& documents, const std::string& url) {
    const std::string path = urlDecodeSimple(url);
    // The full folder is tried first, the bare name second. With documents at /a/Documents, the
    // path /b/Documents/Inbox/m fails the first search and gives "Inbox/m" in the second.
    for (const std::string& folder : {documents.string() + "/", std::string("Documents/")}) {
        if (const std::size_t start = path.find(folder); start != std::string::npos)
            return path.substr(start + folder.size());
    }
    return std::nullopt;
}

// A number serves as a name too: 42 becomes "42". A document that is no object has no members to
// find and so gives nothing.
std::optional<std::string> nameIn(const Json& document) {
    const auto name = document.find("name");
    if (name == document.end() || !(name->is_string() || name->is_number()))
        return std::nullopt;
    return name->is_string() ? name->get<std::string>() : name->dump();
}

} // namespace

ModelImporter::ModelImporter(Runtime& runtime, ModelManager& modelManager, DuvAlert& duvAlert)
    : runtime_(runtime), host_(runtime.host), modelManager_(modelManager), duvAlert_(duvAlert) {}

void ModelImporter::handleFileURL(const std::string& url) {
    if (host_.systemInfo().os == Os::Ios)
        importFromInbox(url);
    else if (host_.systemInfo().os == Os::Android)
        copyWithPermission(url);
}

void ModelImporter::importFromInbox(const std::string& url) {
    // Tested on the URL as it came, before decoding, and with upper and lower case told apart.
    if (!url.ends_with(modelSuffix)) {
        host_.showAlert(incompatibleFile, {});
        return;
    }
    const Path documents = host_.documentsFolder();
    const auto relative = pathWithin(documents, url);
    // The relative path comes from the URL, so it must pass confined before it is used. If either
    // step gives nothing, the user gets the alert.
    if (const auto source = relative ? host_.files().confined(documents, *relative) : std::nullopt)
        importModel(*source);
    else
        host_.showAlert(cannotImport, {});
}

void ModelImporter::importModel(const Path& source) {
    if (host_.files().isFolder(source))
        return;
    auto document = loadJSONData(host_.files(), source);
    if (!document) {
        host_.showAlert(cannotImport, {});
        return;
    }
    // A file opened where it lies, at the top of the folder, is one of the library's own.
    const bool isInLibrary = source == host_.documentsFolder() / source.filename();
    // The name inside the document decides, not that of the file.
    const auto name = nameIn(*document);
    if (!name) {
        // Without a name the model can't be stored. A file from elsewhere in the folder is then
        // removed, while one of the library's own stays.
        host_.showAlert(corruptFile, {});
        if (!isInLibrary)
            host_.files().remove(source);
    } else if (!isInLibrary || source.filename() != modelFileName(harmlessModelName(*name))) {
        // Reached by a file from outside the library, or by one of its own whose file name differs
        // from the one that its model's name gives.
        moveIntoLibrary(source, std::move(*document), *name);
    }
    if (isInLibrary)
        modelManager_.loadSavedModels();
}

bool ModelImporter::mayReadStorage() const {
    // No list of permissions counts as leave to read; only a list that lacks the storage entry
    // refuses.
    const auto granted = host_.grantedPermissions();
    return !granted || std::ranges::count(*granted, storagePermission) > 0;
}

void ModelImporter::copyWithPermission(const std::string& url) {
    // The callback gets no result, so it looks at the permissions again. It holds the URL as a
    // copy, since the answer may come after this method has returned.
    const auto answered = [this, url] {
        if (mayReadStorage())
            copyContent(url);
        else
            host_.showAlert(permissionRefused, {});
    };
    // Three cases in order: access is there already, it can be asked for, or the user can only be
    // told how to grant it.
    if (mayReadStorage()) {
        copyContent(url);
    } else if (host_.canRequestPermission()) {
        host_.requestPermission(
            {storagePermission, "Normal", "Quibra needs permission!", whyStorage},
            {*this, answered});
    } else {
        host_.showAlert(needsPermission, {});
    }
}

void ModelImporter::copyContent(const std::string& url) {
    const auto copied = [this](const std::optional<std::string>& fileName) {
        if (fileName)
            takeCopy(*fileName);
        else
            showFailure();
    };
    host_.copyContent(url, host_.documentsFolder(), {*this, copied});
}

void ModelImporter::takeCopy(const std::string& fileName) {
    // The later steps may delete the file at this path, so only a confined one is used.
    const auto copy = host_.files().confined(host_.documentsFolder(), fileName);
    if (!copy)
        return;
    const auto name = modelNameOf(fileName);
    // Of a file without an extension nobody is told, but its copy goes all the same.
    if (!getExtension(fileName)) {
        host_.files().remove(*copy);
    } else if (!name) {
        host_.showAlert(incompatibleFile, {});
        host_.files().remove(*copy);
    } else if (isValidModelName(*name)) {
        // The copy already lies in the library under a usable name, so only the list has to be
        // read again.
        runtime_.timers.after(listingDelay, *this, [this] { modelManager_.loadSavedModels(); });
    } else if (auto document = loadJSONData(host_.files(), *copy);
               document && document->is_object()) {
        // Here the extension fits but the name is not valid, so the content goes to adoptModel
        // with that name and the copy is removed.
        moveIntoLibrary(*copy, std::move(*document), *name);
    }
}

void ModelImporter::moveIntoLibrary(const Path& source, Json document, const std::string& name) {
    // The source goes only after the model is stored. On any other result it stays, and the user
    // is told.
    if (modelManager_.adoptModel(std::move(document), name) == StoreResult::Done)
        host_.files().remove(source);
    else
        showFailure();
}

void ModelImporter::showFailure() {
    duvAlert_.showMessage("Couldn't import the model.", ToastMode::Bad);
}

} // namespace quibra
