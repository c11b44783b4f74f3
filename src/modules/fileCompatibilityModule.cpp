#include "modules/fileCompatibilityModule.hpp"

#include "platform/host/host.hpp"

#include <nlohmann/json.hpp>

#include <map>
#include <optional>

namespace quibra {
namespace {

// The version of a document that names none.
constexpr std::string_view preReleaseVersion = "preReleaseVersion";

// Brings a document of one version to a later one, or to the target.
using Adapter = void (*)(Json& document, const std::string& targetFileVersion);

const std::map<std::string_view, Adapter> adapters{
    // It differs from the current version in nothing else.
    {preReleaseVersion,
     [](Json& document, const std::string& target) { document["fileVersion"] = target; }},
};

// Nothing for a version that is no text.
std::optional<std::string> versionOf(const Json& document) {
    const auto version = document.find("fileVersion");
    if (version == document.end() || version->is_null())
        return std::string(preReleaseVersion);
    if (!version->is_string())
        return std::nullopt;
    return version->get<std::string>();
}

} // namespace

FileCompatibilityModule::FileCompatibilityModule(Host& host, std::string targetFileVersion)
    : host_(host), targetFileVersion_(std::move(targetFileVersion)) {}

bool FileCompatibilityModule::convert(Json& document) {
    auto version = document.is_object() ? versionOf(document) : std::nullopt;
    // Every adapter leads to a later version, so that the chain ends.
    while (version && *version != targetFileVersion_) {
        const auto adapter = adapters.find(*version);
        if (adapter == adapters.end())
            break;
        adapter->second(document, targetFileVersion_);
        version = versionOf(document);
    }
    if (version == targetFileVersion_)
        return true;
    showCorruptFormatAlert();
    return false;
}

void FileCompatibilityModule::showCorruptFormatAlert() {
    host_.showAlert({"File corrupted!", "The file format seems to be corrupted."}, {});
}

} // namespace quibra
