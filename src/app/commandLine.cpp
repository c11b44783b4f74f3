/*
 * Turns the program's arguments into launch options, a text to print, or a usage error. The
 * arguments are read once from left to right, and the first error or request for information ends
 * the reading. Options are looked up in a table whose entries check and store their own values, so
 * a new option that takes a value needs only a new entry there and a line in the help text.
 */
#include "app/commandLine.hpp"

#include "app/config.hpp"

#include <array>
#include <charconv>

namespace quibra {
namespace {

constexpr int shortestSide = 240;
constexpr int longestSide = 8192;

constexpr std::string_view help = R"(Usage: quibra [OPTIONS] [FILE.qbr]

Draw system-dynamics models and watch them run as liquid.
A copy of FILE.qbr is imported into the model library.

  --data-dir DIR          where models (DIR/Documents) and app data (DIR/Support)
                          are kept; by default "quibra" in your data directory
  --screen WxH            the size of the content in points, such as 1024x768
  --device ios|android    the tablet to behave as; by default ios
  --help                  show this help
  --version               show the version)";

std::optional<double> parseSide(std::string_view text) {
    int side = 0;
    const auto [end, error] = std::from_chars(text.data(), text.data() + text.size(), side);
    // The whole text must be a number, so "768px" is refused. Text without leading digits, or a
    // number too large for an int, leaves side at 0, which the range check turns down.
    if (end != text.data() + text.size() || side < shortestSide || side > longestSide)
        return std::nullopt;
    return side;
}

// apply stores the value and returns whether it is acceptable; expected completes the message
// "--name needs ..." when it is not.
struct Option {
    std::string_view name;
    std::string_view expected;
    bool (*apply)(LaunchOptions& launch, std::string_view value);
};

constexpr std::array options{
    Option{"--data-dir", "a folder",
           [](LaunchOptions& launch, std::string_view value) {
               launch.dataFolder = value;
               return !value.empty();
           }},
    Option{"--screen", "a size such as 1024x768, each side from 240 to 8192",
           [](LaunchOptions& launch, std::string_view value) {
               launch.screen = parseScreenSize(value);
               return launch.screen.has_value();
           }},
    Option{"--device", "ios or android",
           [](LaunchOptions& launch, std::string_view value) {
               // Any other text stores Ios as well, but the false returned below turns it into a
               // usage error.
               launch.device = value == "android" ? Os::Android : Os::Ios;
               return value == "android" || value == "ios";
           }},
};

// Reads the option at `next`, as "--name value" or "--name=value", and leaves `next` on its value.
std::optional<UsageError> readOption(std::span<const std::string> arguments, std::size_t& next,
                                     LaunchOptions& launch) {
    const std::string& argument = arguments[next];
    const std::size_t equals = argument.find('=');
    // Without an equals sign, find gives npos and substr takes the whole argument as the name.
    const std::string name = argument.substr(0, equals);
    const auto* option = std::ranges::find(options, name, &Option::name);
    if (option == options.end())
        return UsageError{"unknown option " + argument + " (see quibra --help)"};

    std::string value;
    if (equals != std::string::npos)
        value = argument.substr(equals + 1);
    else if (next + 1 < arguments.size() && !arguments[next + 1].starts_with("--"))
        value = arguments[++next];
    if (!option->apply(launch, value))
        return UsageError{name + " needs " + std::string(option->expected)};
    return std::nullopt;
}

} // namespace

std::optional<Size> parseScreenSize(std::string_view text) {
    const std::size_t cross = text.find('x');
    if (cross == std::string_view::npos)
        return std::nullopt;
    const std::optional<double> width = parseSide(text.substr(0, cross));
    // Only the first "x" splits the text: "800x600x2" leaves "600x2" here, which parseSide
    // refuses.
    const std::optional<double> height = parseSide(text.substr(cross + 1));
    return width && height ? std::optional(Size{*width, *height}) : std::nullopt;
}

CommandLine parseCommandLine(std::span<const std::string> arguments) {
    LaunchOptions launch;
    bool takesOptions = true;
    // readOption may advance next onto a value, and the loop's own step then passes over it. An
    // option given twice keeps its last value, whereas a second file is an error.
    for (std::size_t next = 0; next < arguments.size(); ++next) {
        const std::string& argument = arguments[next];
        // After "--", even a name that starts with a dash is taken as a file.
        if (!takesOptions || !argument.starts_with('-')) {
            if (launch.file)
                return UsageError{"only one file can be opened at a time"};
            launch.file = argument;
        } else if (argument == "--") {
            takesOptions = false;
        } else if (argument == "--help" || argument == "-h") {
            return Information{std::string(help)};
        } else if (argument == "--version") {
            return Information{"quibra " + std::string(config::version)};
        } else if (auto error = readOption(arguments, next, launch)) {
            return *error;
        }
    }
    return launch;
}

} // namespace quibra
