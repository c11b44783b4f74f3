/*
 * Keeps the list of models in step with the files it creates, renames and deletes. New, duplicated
 * and adopted documents all pass through addModel and createFile, which checks the name and writes
 * the file before the list may change. Changes to the list end in setList, which tells the
 * listeners. When a duplicate or a rename can't read its source, the folder is listed anew, as the
 * list may be out of date.
 */
#include "modules/modelManager.hpp"

#include "modules/jsonFile.hpp"
#include "modules/modelNames.hpp"
#include "platform/core/strings.hpp"
#include "platform/time/clock.hpp"

#include <nlohmann/json.hpp>

namespace quibra {
namespace {

constexpr std::string_view backupSuffix = ".qbr.bak";

std::vector<ListedModel> newestFirst(std::vector<ListedModel> models) {
    // Stable, so models with equal times keep the order they came in, which after a listing is
    // that of their names.
    std::ranges::stable_sort(models, std::greater{}, &ListedModel::lastSaved);
    return models;
}

std::vector<ListedModel> without(std::vector<ListedModel> models, const std::string& name) {
    std::erase_if(models, [&](const ListedModel& model) { return model.name == name; });
    return models;
}

} // namespace

ModelManager::ModelManager(Host& host, const Clock& clock) : host_(host), clock_(clock) {
    loadSavedModels();
}

void ModelManager::loadSavedModels() {
    setList(newestFirst(listing_.list(host_.files(), host_.documentsFolder())));
}

// An invalid name gives false, which does not mean that it is free: createFile tests validity
// first.
bool ModelManager::checkNameConflict(const std::string& name) const {
    return isValidModelName(name) && host_.files().exists(pathOf(name));
}

Path ModelManager::pathOf(const std::string& name) const {
    return host_.documentsFolder() / modelFileName(name);
}

std::optional<Json> ModelManager::readModel(const std::string& name) const {
    if (!isValidModelName(name))
        return std::nullopt;
    auto document = loadJSONData(host_.files(), pathOf(name));
    if (!document || !document->is_object())
        return std::nullopt;
    (*document)["name"] = name;
    return document;
}

bool ModelManager::saveModel(const Json& document) {
    const auto entry = document.find("name");
    if (entry == document.end() || !entry->is_string())
        return false;
    const auto& name = entry->get_ref<const std::string&>();
    return isValidModelName(name) && saveJSONData(host_.files(), document, pathOf(name));
}

bool ModelManager::keepBackup(const std::string& name) {
    if (!isValidModelName(name))
        return false;
    FileSystem& files = host_.files();
    const auto bytes = files.read(pathOf(name));
    // No file means nothing to keep, which counts as success; a file that exists but can't be read
    // is a failure.
    if (!bytes)
        return !files.exists(pathOf(name));
    const auto backupOf = [&](const std::string& numbered) {
        return host_.documentsFolder() / (numbered + std::string(backupSuffix));
    };
    // A backup that holds these very bytes is kept already.
    const Path backup = backupOf(firstFreeName(
        name,
        [&](const std::string& numbered) {
            // Only a file with other bytes counts as taken, so the name that comes out is either
            // free or holds this same content. The 8 bytes of the suffix leave 247 for the
            // numbered name.
            return files.exists(backupOf(numbered)) && files.read(backupOf(numbered)) != bytes;
        },
        longestFileName - backupSuffix.size()));
    return files.exists(backup) || files.create(backup, *bytes);
}

StoreResult ModelManager::makeNewModel(const std::string& name) {
    if (name.empty())
        host_.showAlert({"Error", "Missing model name. Can't make a new model."}, {});
    return addModel(stampedAsNew({{"_elements", Json::array()}}), name);
}

StoreResult ModelManager::duplicateModel(const std::string& name, const std::string& newName) {
    auto document = readModel(name);
    return document ? addModel(stampedAsNew(std::move(*document)), newName) : reportUnreadable();
}

StoreResult ModelManager::renameModel(const std::string& name, const std::string& newName) {
    auto document = readModel(name);
    if (!document)
        return reportUnreadable();
    // Must come before createFile, which would find the model's own file and answer NameTaken.
    if (newName == name)
        return saveModel(*document) ? StoreResult::Done : StoreResult::WriteFailed;

    // Its place in the list may have come from the time of the file that is about to go.
    const auto entry = std::ranges::find(currentModels_, name, &ListedModel::name);
    if (entry != currentModels_.end() && !lastSavedOf(*document))
        (*document)["_lastSaved"] = entry->lastSaved;

    if (const StoreResult result = createFile(*document, newName); result != StoreResult::Done)
        return result;
    if (!host_.files().remove(pathOf(name))) {
        // If the old file is still there, the new one is taken back so that one model does not
        // become two. If it has gone by other means, the new file stays.
        if (host_.files().exists(pathOf(name)))
            host_.files().remove(pathOf(newName));
        loadSavedModels();
        return StoreResult::WriteFailed;
    }
    // The new name may still be listed although its file has gone; dropping it avoids two entries.
    // The time is unchanged, so no sort is needed.
    auto models = without(currentModels_, newName);
    for (ListedModel& model : models) {
        if (model.name == name)
            model.name = newName;
    }
    setList(std::move(models));
    return StoreResult::Done;
}

bool ModelManager::deleteModel(const std::string& name) {
    if (!isValidModelName(name))
        return false;
    // A file that is already gone counts as deleted, so its entry leaves the list too.
    if (!host_.files().remove(pathOf(name)) && host_.files().exists(pathOf(name)))
        return false;
    setList(without(currentModels_, name));
    return true;
}

// The document is not stamped as new, so it is listed by its own save time if it has one. It must
// not be an array or a plain value such as a number: nlohmann's operator[] throws on those when
// createFile sets "name".
StoreResult ModelManager::adoptModel(Json document, const std::string& wishedName) {
    const auto isTaken = [this](const std::string& name) { return checkNameConflict(name); };
    return addModel(std::move(document),
                    firstFreeName(harmlessModelName(wishedName), isTaken, longestModelName));
}

StoreResult ModelManager::createFile(Json& document, const std::string& name) {
    if (!isValidModelName(name))
        return StoreResult::BadName;
    if (checkNameConflict(name))
        return StoreResult::NameTaken;
    document["name"] = name;
    const bool isCreated = host_.files().create(pathOf(name), encodeJSON(document));
    return isCreated ? StoreResult::Done : StoreResult::WriteFailed;
}

StoreResult ModelManager::reportUnreadable() {
    loadSavedModels();
    return StoreResult::ReadFailed;
}

StoreResult ModelManager::addModel(Json document, const std::string& name) {
    const StoreResult result = createFile(document, name);
    if (result == StoreResult::Done) {
        // The name may still be listed, if its file was removed from outside.
        auto models = without(currentModels_, name);
        const double lastSaved = lastSavedOf(document).value_or(double(clock_.calendarTime()));
        // Put in front before the stable sort, so it leads among equal times: a new 50 joining 70,
        // 50, 30 lands second.
        models.insert(models.begin(), {name, lastSaved});
        setList(newestFirst(std::move(models)));
    }
    return result;
}

Json ModelManager::stampedAsNew(Json document) const {
    document["_createdOn"] = document["_lastSaved"] = clock_.calendarTime();
    return document;
}

void ModelManager::setList(std::vector<ListedModel> models) {
    // The same names and times in the same order raise no signal.
    if (models == currentModels_)
        return;
    currentModels_ = std::move(models);
    listChanged.emit();
}

} // namespace quibra
