// Keeps the desktop host to one process for each data folder, as a tablet runs one copy of an app:
// a later launch on the same folder hands its file to the process that has the folder, and leaves.
// Two processes that both saved into one folder would overwrite each other's models.
#pragma once

#include "platform/core/signal.hpp"
#include "platform/host/fileSystem.hpp"

#include <memory>

namespace quibra {

// A folder for this user's sockets within the given one, made if need be. Nothing when it can't be
// made, or another user could reach into it.
std::optional<Path> privateSocketFolder(const Path& parent);
// Within the user's runtime folder, or else the system's temporary one.
std::optional<Path> privateSocketFolder();

class InstanceLink {
public:
    // Claims the data folder for this process, unless another process has it, by a lock in the
    // folder's Support, which must be there. The process that has the folder listens in its
    // private socket folder, and the lock tells later processes where. Without a socket folder it
    // does not listen, and a later process on the folder can't hand over. Where the folder's file
    // system has no locks, every process has the folder to itself. The toolkit must have started.
    explicit InstanceLink(const Path& dataFolder,
                          const std::optional<Path>& socketFolder = privateSocketFolder());
    ~InstanceLink();

    // Whether another process had the folder already.
    bool isTaken() const;
    // Asks the process that has the folder to open a file, or with none to come to the front.
    // False when it doesn't answer.
    bool handOver(const std::optional<Path>& file) const;
    // Where the process that has the folder listens, as far as it has said so yet.
    std::optional<Path> socketPath() const;

    // Raised in the process that has the folder, while its event loop runs. A file is handed only
    // if it is a regular one, which the user may read.
    Signal<> frontWanted;
    Signal<const Path&> fileHanded;

private:
    class Listener;

    // The line that the process that has the folder wrote into the lock, once it is whole.
    std::optional<Path> wayInLock() const;

    std::optional<Path> socketPath_; // while this process listens
    bool isTaken_ = false;
    int lock_ = -1;
    std::unique_ptr<Listener> listener_;
};

} // namespace quibra
