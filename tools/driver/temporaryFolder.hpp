// A new, empty folder that is deleted, with all that is in it, when this object goes.
#pragma once

#include "platform/host/fileSystem.hpp"

namespace quibra {

class TemporaryFolder {
public:
    TemporaryFolder();
    TemporaryFolder(const TemporaryFolder&) = delete;
    TemporaryFolder& operator=(const TemporaryFolder&) = delete;
    ~TemporaryFolder();

    const Path& path() const { return path_; }

private:
    Path path_;
};

} // namespace quibra
