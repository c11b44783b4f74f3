/*
 * Holds one JSON object of flags and numbers in memory and answers queries from it. The
 * constructor loads the object, counts the launch and saves. Later changes edit the object and
 * then go through saveData, which rewrites the whole file unless the constructor met one that it
 * couldn't read.
 */
#include "modules/appData.hpp"

#include "modules/jsonFile.hpp"

#include <nlohmann/json.hpp>

#include <algorithm>
#include <array>

namespace quibra {
namespace {

constexpr std::array<std::pair<AppFlag, const char*>, 9> flagKeys{{
    {AppFlag::WelcomeDone, "welcomeDone"},
    {AppFlag::TransferredSamples, "transferredSamples"},
    {AppFlag::RatingDone, "ratingDone"},
    {AppFlag::RegistrationDone, "registrationDone"},
    {AppFlag::DontAskRegistration, "dontAskRegistration"},
    {AppFlag::TermsAgreed, "termsAgreed"},
    {AppFlag::EditSceneHelpShown, "editSceneHelpShown"},
    {AppFlag::ModelLibraryHelpShown, "modelLibraryHelpShown"},
    {AppFlag::FirstTimeHelp, "firstTimeHelp"},
}};
constexpr auto sessionCountKey = "sessionCount";
constexpr auto versionKey = "appVersionNo";

// Relies on each AppFlag having a row in flagKeys: the search result is dereferenced unchecked, so
// a new flag needs its row there first.
const char* keyOf(AppFlag flag) {
    return std::ranges::find(flagKeys, flag, [](const auto& entry) { return entry.first; })->second;
}

} // namespace

AppData::AppData(FileSystem& files, const Path& supportFolder)
    : files_(files), path_(supportFolder / "appData.json"),
      currentData_(std::make_unique<Json>(Json::object())) {
    const std::optional<std::string> text = files_.read(path_);
    // A missing text has two causes. An absent file is simply a first launch and may be written;
    // one that is there blocks saveData for the life of this object.
    isKept_ = !text && !files_.isAbsent(path_);
    if (auto stored = text ? decodeJSON(*text) : std::nullopt; stored && stored->is_object())
        *currentData_ = std::move(*stored);
    (*currentData_)[sessionCountKey] = sessionCount() + 1;
    saveData();
}

AppData::~AppData() = default;

bool AppData::isSet(AppFlag flag) const {
    // Comparing with true makes an absent key, which yields null, and a value of another type,
    // such as 1, count as not set.
    return currentData_->value(keyOf(flag), Json()) == true;
}

void AppData::set(AppFlag flag) {
    (*currentData_)[keyOf(flag)] = true;
    saveData();
}

void AppData::clear(AppFlag flag) {
    currentData_->erase(keyOf(flag));
    saveData();
}

bool AppData::setOnce(AppFlag flag) {
    if (isSet(flag))
        return false;
    set(flag);
    return true;
}

long AppData::sessionCount() const {
    // The number comes from a file, so its range is checked before the cast, which is undefined
    // for a double that long can't hold. A stored 2.7 gives 2; -3 or 1e9 gives 0, and the count
    // starts over.
    const double count = numberAt(*currentData_, sessionCountKey).value_or(0);
    constexpr double beyondBelief = 1e9;
    return count >= 0 && count < beyondBelief ? static_cast<long>(count) : 0;
}

std::optional<double> AppData::appVersionNo() const {
    return numberAt(*currentData_, versionKey);
}

void AppData::setAppVersionNo(double version) {
    (*currentData_)[versionKey] = version;
    saveData();
}

void AppData::saveData() {
    if (!isKept_)
        saveJSONData(files_, *currentData_, path_);
}

} // namespace quibra
