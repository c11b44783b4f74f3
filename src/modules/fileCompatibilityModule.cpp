#include "modules/fileCompatibilityModule.hpp"

#include "platform/host/host.hpp"

#include <nlohmann/json.hpp>

namespace quibra {
namespace {

// The version of a document that names none. It differs from the current one in nothing else.
constexpr auto preReleaseVersion = "preReleaseVersion";

} // namespace

FileCompatibilityModule::FileCompatibilityModule(Host& host, std::string targetFileVersion)
    : host_(host), targetFileVersion_(std::move(targetFileVersion)) {}

bool FileCompatibilityModule::convert(Json& document) {
    if (document.is_object()) {
        Json& version = document["fileVersion"];
        if (version.is_null() || version == preReleaseVersion)
            version = targetFileVersion_;
        if (version == targetFileVersion_)
            return true;
    }
    showCorruptFormatAlert();
    return false;
}

void FileCompatibilityModule::showCorruptFormatAlert() {
    host_.showAlert({"File corrupted!", "The file format seems to be corrupted."}, {});
}

} // namespace quibra
