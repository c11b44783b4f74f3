/*
 * Makes a uniquely named folder among the system's temporary files and deletes it with the object.
 */
#include "driver/temporaryFolder.hpp"

#include <cerrno>
#include <cstdlib>
#include <system_error>

namespace quibra {

TemporaryFolder::TemporaryFolder() {
    std::string name = std::filesystem::temp_directory_path() / "quibra-XXXXXX";
    // mkdtemp() replaces the X's in place, so name then holds the real path.
    if (!::mkdtemp(name.data()))
        throw std::system_error(errno, std::generic_category(), "Can't make " + name);
    path_ = name;
}

TemporaryFolder::~TemporaryFolder() {
    // A destructor must not throw, so a failed deletion is passed over.
    std::error_code ignored;
    std::filesystem::remove_all(path_, ignored);
}

} // namespace quibra
