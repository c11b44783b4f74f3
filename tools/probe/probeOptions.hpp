// What a subcommand of the probe is given, and how that is read from its arguments.
#pragma once

#include "app/commandLine.hpp"
#include "driver/rig.hpp"

namespace quibra {

struct ProbeOptions {
    std::vector<std::string> operands;
    RigOptions rig; // --seed, --screen and --safe-area
    std::optional<std::uint64_t> frames;
    std::optional<std::uint64_t> gestures;
    bool draw = false;
    std::optional<Path> shot;
    std::optional<Path> save;
};

// Takes only the options that the usage line names.
std::variant<ProbeOptions, UsageError> parseProbeOptions(std::span<const std::string> arguments,
                                                         std::string_view usage);

// Says in one line what went wrong, and returns the exit status.
int probeFailure(const std::string& message, int status = EXIT_FAILURE);

} // namespace quibra
