// quibra-probe: drives the whole app without a window, for developers and their scripts.

#include "platform/host/toolkit.hpp"
#include "probe/gallery.hpp"
#include "probe/monkey/monkey.hpp"
#include "probe/runCommand.hpp"

#include <array>
#include <iostream>

namespace quibra {
namespace {

// The exit status for a wrong command line. A failure while a command runs is reported in main
// without it, so scripts can tell the two apart if probeFailure's default differs.
constexpr int badUsage = 2;

// A row of the table below. Help, argument checks and the call itself are all driven by it, so a
// new command needs a row and a function, but no new branch in dispatch.
struct Command {
    std::string_view name;
    // Shown to the user and also handed to parseProbeOptions, so it is more than help text: a
    // change of wording here can change what is parsed.
    std::string_view arguments;
    std::size_t operandCount;
    std::string_view summary;
    int (*run)(const ProbeOptions& options);
    // When true, dispatch creates no Toolkit in this process before calling run.
    bool runsInChildProcess = false;

    std::string usage() const {
        return "quibra-probe " + std::string(name) + ' ' + std::string(arguments);
    }
};

constexpr std::array commands{
    Command{"run",
            "FILE.qbr [--seed N] [--screen WxH] [--frames N] [--draw] [--threads N] "
            "[--shot OUT.png] [--save OUT.qbr]",
            1,
            "Plays a model to its end, or for N frames, and prints the result as JSON. The liquid\n"
            "    is moved and drawn by N threads, by default as many as the machine runs at once;\n"
            "    the run is the same with any number.",
            runCommand},
    Command{"gallery", "DIR [--screen WxH] [--safe-area T,L,B,R]", 1,
            "Writes a picture of everything that the app shows.", galleryCommand},
    Command{"monkey", "[--seed N] [--gestures N]", 0,
            "Makes random gestures, and checks the model's invariants after each.", monkeyCommand,
            true},
};

int printHelp() {
    std::cout << "Drives Quibra without a window.\n";
    for (const Command& command : commands)
        std::cout << '\n' << command.usage() << "\n    " << command.summary << '\n';
    return EXIT_SUCCESS;
}

int dispatch(std::span<const std::string> arguments) {
    // Looked for anywhere among the arguments, so it wins over an unknown command or a bad option.
    if (std::ranges::count(arguments, "--help") > 0)
        return printHelp();
    if (arguments.empty())
        return probeFailure("a command is needed (see quibra-probe --help)", badUsage);
    const auto* command = std::ranges::find(commands, arguments.front(), &Command::name);
    if (command == commands.end())
        return probeFailure("unknown command " + arguments.front() + " (see quibra-probe --help)",
                            badUsage);

    const auto parsed = parseProbeOptions(arguments.subspan(1), command->arguments);
    if (const auto* error = std::get_if<UsageError>(&parsed))
        return probeFailure(error->message, badUsage);
    const auto& options = std::get<ProbeOptions>(parsed);
    // The count must match exactly. Commands may then read their operands without checking that
    // they are there.
    if (options.operands.size() != command->operandCount)
        return probeFailure("usage: " + command->usage(), badUsage);

    // Declared outside the condition so that the toolkit, if made, lives until the command has
    // returned.
    std::optional<Toolkit> toolkit;
    if (!command->runsInChildProcess)
        toolkit.emplace(Toolkit::Display::None);
    return command->run(options);
}

} // namespace
} // namespace quibra

int main(int argc, char** argv) {
    try {
        // The program's own name is skipped. The temporary vector lasts until dispatch returns,
        // which keeps the span over it valid.
        return quibra::dispatch(std::vector<std::string>(argv + 1, argv + argc));
    } catch (const std::exception& error) {
        return quibra::probeFailure(error.what());
    }
}
