#include "platform/host/fileSystem.hpp"

#include "platform/core/strings.hpp"

#include <algorithm>
#include <array>
#include <cerrno>
#include <csignal>
#include <cstdio>
#include <fcntl.h>
#include <sys/stat.h>
#include <unistd.h>
#include <utility>

namespace quibra {
namespace {

// The system would cut a path short at a zero byte, and so reach another file.
bool isLegal(const Path& path) {
    return path.native().find('\0') == std::string::npos;
}

class OpenFile {
public:
    OpenFile(const Path& path, int flags)
        : descriptor_(::open(path.c_str(), flags | O_CLOEXEC, 0666)) {}
    OpenFile(const OpenFile&) = delete;
    OpenFile& operator=(const OpenFile&) = delete;
    ~OpenFile() {
        if (*this)
            ::close(descriptor_);
    }

    explicit operator bool() const { return descriptor_ >= 0; }

    bool isReadable() const {
        struct stat status {};
        return ::fstat(descriptor_, &status) == 0 && S_ISREG(status.st_mode) &&
               std::cmp_less_equal(status.st_size, FileSystem::largestFile);
    }

    std::optional<std::string> readAll() const {
        std::string bytes;
        std::array<char, 65536> chunk;
        while (const ssize_t count = ::read(descriptor_, chunk.data(), chunk.size())) {
            if (count > 0)
                bytes.append(chunk.data(), count);
            else if (errno != EINTR)
                return std::nullopt;
        }
        return bytes;
    }

    bool writeAll(std::string_view bytes) const {
        while (!bytes.empty()) {
            const ssize_t count = ::write(descriptor_, bytes.data(), bytes.size());
            if (count > 0)
                bytes.remove_prefix(count);
            else if (count == 0 || errno != EINTR)
                return false;
        }
        return true;
    }

    bool flush() const { return ::fsync(descriptor_) == 0; }

private:
    int descriptor_;
};

constexpr int newFile = O_WRONLY | O_CREAT | O_EXCL;

Path folderOf(const Path& path) {
    return path.has_parent_path() ? path.parent_path() : ".";
}

// It owes nothing to the target's name, which may already be as long as a name can be.
std::string draftName(pid_t writer, int attempt) {
    return ".draft-" + std::to_string(writer) + "-" + std::to_string(attempt);
}

// Another copy of the app may be in the middle of a write; this process is not.
bool isAbandonedDraft(const std::string& name) {
    pid_t writer = 0;
    int attempt = 0;
    if (std::sscanf(name.c_str(), ".draft-%9d-%9d", &writer, &attempt) != 2 || writer <= 0 ||
        name != draftName(writer, attempt))
        return false;
    return writer == ::getpid() || (::kill(writer, 0) != 0 && errno == ESRCH);
}

// Puts the bytes on the disk as a hidden file of the folder.
std::optional<Path> writeDraft(const Path& folder, std::string_view bytes) {
    for (int attempt = 0;; ++attempt) {
        const Path draft = folder / draftName(::getpid(), attempt);
        const OpenFile file(draft, newFile);
        if (!file && errno == EEXIST)
            continue;
        if (file && file.writeAll(bytes) && file.flush())
            return draft;
        ::unlink(draft.c_str());
        return std::nullopt;
    }
}

// A file that is replaced keeps its mode. Anything else gets the mode of a new file, not the mode
// of whatever a link in its place led to.
bool replaceWith(const Path& draft, const Path& path) {
    struct stat old {};
    if (::lstat(path.c_str(), &old) == 0 && S_ISREG(old.st_mode))
        ::chmod(draft.c_str(), old.st_mode & ACCESSPERMS);
    return std::rename(draft.c_str(), path.c_str()) == 0;
}

bool claimWith(const Path& draft, const Path& path) {
    if (::link(draft.c_str(), path.c_str()) == 0)
        return true;
    // Some file systems have no hard links; there an empty file holds the name first.
    if (!OpenFile(path, newFile))
        return false;
    if (replaceWith(draft, path))
        return true;
    ::unlink(path.c_str());
    return false;
}

bool writeSafely(const Path& path, std::string_view bytes,
                 bool (&putInPlace)(const Path& draft, const Path& path)) {
    if (!isLegal(path) || bytes.size() > FileSystem::largestFile)
        return false;
    const auto draft = writeDraft(folderOf(path), bytes);
    if (!draft)
        return false;
    const bool isInPlace = putInPlace(*draft, path);
    ::unlink(draft->c_str());
    // The new name lasts through a power cut only once its folder is on the disk too.
    if (isInPlace)
        OpenFile(folderOf(path), O_RDONLY | O_DIRECTORY).flush();
    return isInPlace;
}

} // namespace

std::optional<std::string> FileSystem::read(const Path& path) const {
    if (!isLegal(path))
        return std::nullopt;
    // Opening a named pipe would otherwise wait for its writer.
    const OpenFile file(path, O_RDONLY | O_NONBLOCK | O_NOCTTY);
    return file && file.isReadable() ? file.readAll() : std::nullopt;
}

std::vector<FileSystem::Entry> FileSystem::list(const Path& folder) const {
    std::vector<Entry> entries;
    std::error_code error;
    for (std::filesystem::directory_iterator entry(folder, error), end; entry != end;
         entry.increment(error)) {
        struct stat status {};
        if (::lstat(entry->path().c_str(), &status) == 0)
            entries.push_back({entry->path().filename(), S_ISREG(status.st_mode), status.st_mtime});
    }
    std::ranges::sort(entries, {}, &Entry::name);
    return entries;
}

bool FileSystem::exists(const Path& path) const {
    struct stat status {};
    return isLegal(path) && ::lstat(path.c_str(), &status) == 0;
}

bool FileSystem::isAbsent(const Path& path) const {
    struct stat status {};
    return isLegal(path) && ::lstat(path.c_str(), &status) != 0 &&
           (errno == ENOENT || errno == ENOTDIR);
}

bool FileSystem::isFolder(const Path& path) const {
    struct stat status {};
    return isLegal(path) && ::stat(path.c_str(), &status) == 0 && S_ISDIR(status.st_mode);
}

std::optional<Path> FileSystem::confined(const Path& folder, const Path& relative) const {
    namespace fs = std::filesystem;
    if (!isLegal(folder / relative))
        return std::nullopt;
    std::error_code rootError;
    std::error_code parentError;
    const Path root = fs::canonical(folder, rootError);
    const Path parent = fs::canonical((folder / relative).parent_path(), parentError);
    const Path way = (parent / relative.filename()).lexically_normal().lexically_relative(root);
    if (rootError || parentError || way.empty() || *way.begin() == ".." ||
        fs::is_symlink(root / way, rootError))
        return std::nullopt;
    return folder / way;
}

bool FileSystem::write(const Path& path, std::string_view bytes) {
    return writeSafely(path, bytes, replaceWith);
}

bool FileSystem::create(const Path& path, std::string_view bytes) {
    return writeSafely(path, bytes, claimWith);
}

bool FileSystem::remove(const Path& path) {
    return isLegal(path) && ::unlink(path.c_str()) == 0;
}

std::optional<std::string> FileSystem::createUnderFreeName(const Path& folder, const Path& name,
                                                           std::string_view bytes) {
    const std::string extension = name.extension();
    const auto isTaken = [&](const std::string& stem) {
        return exists(folder / (stem + extension));
    };
    const std::string freeName = firstFreeName(name.stem().string(), isTaken) + extension;
    return create(folder / freeName, bytes) ? std::optional(freeName) : std::nullopt;
}

void FileSystem::sweepDrafts(const Path& folder) {
    for (const Entry& entry : list(folder)) {
        if (isAbandonedDraft(entry.name))
            remove(folder / entry.name);
    }
}

} // namespace quibra
