// The version adapter: brings a model document of an older file version up to the current one.
#pragma once

#include "platform/core/json.hpp"

#include <string>

namespace quibra {

class Host;

class FileCompatibilityModule {
public:
    FileCompatibilityModule(Host& host, std::string targetFileVersion);

    // For a version that it doesn't know, it shows the alert, changes nothing and returns false.
    bool convert(Json& document);
    void showCorruptFormatAlert();

private:
    Host& host_;
    std::string targetFileVersion_;
};

} // namespace quibra
