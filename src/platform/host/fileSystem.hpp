// The device's file storage. Expected failures are return values, and nothing throws. Tests
// override the operations, to make them fail.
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
        bool isFile = false; // a regular one, and no link to one
        std::time_t modified = 0;
    };

    // In bytes: far more than any model takes. Nothing larger is read or written, which keeps a
    // film that has a model's name out of the memory.
    static constexpr std::size_t largestFile = 64 << 20;

    virtual ~FileSystem() = default;

    // Nothing for what is not a regular file, or is too large.
    virtual std::optional<std::string> read(const Path& path) const;
    // Sorted by name.
    virtual std::vector<Entry> list(const Path& folder) const;
    // False also where that can't be told.
    virtual bool exists(const Path& path) const;
    // Whether nothing lies there, for certain.
    virtual bool isAbsent(const Path& path) const;
    // A folder, or a link to one.
    virtual bool isFolder(const Path& path) const;
    // The plain path of what lies in or below a folder by a relative way. Nothing for a link, or
    // for a way that leaves the folder by "..", by a link or by being absolute.
    virtual std::optional<Path> confined(const Path& folder, const Path& relative) const;

    // Writes beside the file, flushes to disk, then renames: a failure at any point leaves the old
    // file whole.
    virtual bool write(const Path& path, std::string_view bytes);
    // The same, but fails rather than replace anything.
    virtual bool create(const Path& path, std::string_view bytes);
    virtual bool remove(const Path& path);

    // Creates a file of the folder under this name or the first free one ("name 2.qbr"), and tells
    // which.
    std::optional<std::string> createUnderFreeName(const Path& folder, const Path& name,
                                                   std::string_view bytes);
    // Removes what the writes of processes that have since died left beside their files.
    void sweepDrafts(const Path& folder);
};

} // namespace quibra
