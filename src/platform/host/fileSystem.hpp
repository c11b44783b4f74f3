// The device's file storage. Expected failures are return values. Tests override the operations
// that change something, to make them fail.
#pragma once

#include <ctime>
#include <filesystem>
#include <optional>
#include <string>
#include <string_view>
#include <vector>

namespace quibra {

using Path = std::filesystem::path;

class FileSystem {
public:
    struct Entry {
        std::string name;
        bool isDirectory = false;
        std::time_t modified = 0;
    };

    virtual ~FileSystem() = default;

    std::optional<std::string> read(const Path& path) const;
    std::vector<Entry> list(const Path& folder) const;
    bool exists(const Path& path) const;

    // Writes beside the file, flushes to disk, then renames: a failure at any point leaves the old
    // file whole.
    virtual bool write(const Path& path, std::string_view bytes);
    // The same, but fails rather than replace anything.
    virtual bool create(const Path& path, std::string_view bytes);
    virtual bool remove(const Path& path);
};

} // namespace quibra
