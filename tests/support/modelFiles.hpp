// Small model files, and what a documents folder holds of them.
#pragma once

#include "modules/modelManager.hpp"

#include <map>

namespace quibra {

// File names and their contents.
using Files = std::map<std::string, std::string>;

// Its "mark" tells it apart whatever it is later called.
inline std::string modelText(const std::string& name, int lastSaved = 1000) {
    return R"({"name": ")" + name + R"(", "mark": "was )" + name +
           R"(", "_elements": [], "_createdOn": 5, "_lastSaved": )" + std::to_string(lastSaved) +
           "}";
}

inline Files filesIn(const Path& folder) {
    const FileSystem disk;
    Files files;
    for (const auto& entry : disk.list(folder)) {
        if (entry.isFile)
            files[entry.name] = disk.read(folder / entry.name).value();
    }
    return files;
}

inline std::vector<std::string> listedNames(const ModelManager& store) {
    std::vector<std::string> names;
    for (const ListedModel& model : store.currentModels())
        names.push_back(model.name);
    return names;
}

} // namespace quibra
