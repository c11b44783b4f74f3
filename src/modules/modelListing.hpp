// Finds the models in a folder, without keeping or even building their documents.
#pragma once

#include "platform/core/json.hpp"
#include "platform/host/fileSystem.hpp"

#include <unordered_map>

namespace quibra {

struct ListedModel {
    std::string name;
    double lastSaved = 0; // seconds since the epoch

    bool operator==(const ListedModel&) const = default;
};

// Nothing when the document has no usable time of its last save.
std::optional<double> lastSavedOf(const Json& document);

class ModelListing {
public:
    // In the order of their names. A link, a file that holds no document and one whose name no
    // model may have are left out. One without a usable time of its last save gets the file's time.
    std::vector<ListedModel> list(const FileSystem& files, const Path& folder);

private:
    struct Summary {
        bool isDocument = false;
        std::optional<double> lastSaved;
    };

    static Summary summarise(std::string_view text);

    // What the last listing found, by the hash of each file's text: only what has changed since is
    // parsed again.
    std::unordered_map<std::size_t, Summary> summaries_;
};

} // namespace quibra
