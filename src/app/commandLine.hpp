// What the program is asked to do by its arguments.
#pragma once

#include "platform/core/geometry.hpp"
#include "platform/host/host.hpp"

#include <span>
#include <variant>

namespace quibra {

// A content size written as "1024x768"; nothing for other text, or a side out of range.
std::optional<Size> parseScreenSize(std::string_view text);

struct LaunchOptions {
    std::optional<Path> dataFolder;
    std::optional<Size> screen;
    Os device = Os::Ios;
    std::optional<Path> file;
};

// The answer to --help or --version.
struct Information {
    std::string text;
};

struct UsageError {
    std::string message;
};

using CommandLine = std::variant<LaunchOptions, Information, UsageError>;

// The arguments after the program's name.
CommandLine parseCommandLine(std::span<const std::string> arguments);

} // namespace quibra
