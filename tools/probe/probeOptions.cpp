/*
 * Turns a subcommand's words into a ProbeOptions, or into a UsageError for the first word at
 * fault. A table pairs each option with a phrase for its error message and a function that parses
 * the value and stores it in a field. parseProbeOptions walks the words once, looks up those that
 * begin with two dashes and keeps the rest as operands, in order. A parser's empty optional
 * becomes the false that ends the walk.
 */
#include "probe/probeOptions.hpp"

#include <array>
#include <charconv>
#include <iostream>

namespace quibra {
namespace {

// The whole text must be used up, so 12x is refused, as are an empty text, a leading space or plus
// sign, and a number too large for Integer.
template <class Integer>
std::optional<Integer> parseWhole(std::string_view text) {
    Integer number = 0;
    const auto [end, error] = std::from_chars(text.data(), text.data() + text.size(), number);
    return error == std::errc{} && end == text.data() + text.size() ? std::optional(number)
                                                                    : std::nullopt;
}

// Stores what was read, and tells whether there was anything.
template <class Field, class Value>
bool store(Field& field, const std::optional<Value>& value) {
    if (value)
        field = *value;
    return value.has_value();
}

// Four whole points, top, left, bottom and right, such as 0,44,21,44.
std::optional<Insets> parseInsets(std::string_view text) {
    std::array<double, 4> sides{};
    for (double& side : sides) {
        const std::size_t comma = std::min(text.find(','), text.size());
        const auto points = parseWhole<unsigned>(text.substr(0, comma));
        // Only the last side may run to the end of the text: 0,44,21 fails at the third side,
        // which finds no comma, and 0,44,21,44,5 at the fourth, which still finds one.
        if (!points || (&side == &sides.back()) != (comma == text.size()))
            return std::nullopt;
        side = *points;
        text.remove_prefix(std::min(comma + 1, text.size()));
    }
    return Insets{sides[0], sides[1], sides[2], sides[3]};
}

std::optional<Path> parsePath(std::string_view text) {
    return text.empty() ? std::nullopt : std::optional<Path>(text);
}

struct Option {
    std::string_view name;
    std::string_view expected; // empty for an option that takes no value
    bool (*apply)(ProbeOptions& probe, std::string_view value);
};

constexpr std::array options{
    Option{"--seed", "a whole number",
           [](ProbeOptions& probe, std::string_view value) {
               // A negative seed such as -5 fails the unsigned reading, which leaves the field
               // alone, and is then read as signed.
               return store(probe.rig.seed, parseWhole<std::uint64_t>(value)) ||
                      store(probe.rig.seed, parseWhole<std::int64_t>(value));
           }},
    Option{"--screen", "a size such as 1024x768",
           [](ProbeOptions& probe, std::string_view value) {
               return store(probe.rig.screen, parseScreenSize(value));
           }},
    Option{"--safe-area", "four insets such as 0,44,21,44",
           [](ProbeOptions& probe, std::string_view value) {
               return store(probe.rig.system.safeArea, parseInsets(value));
           }},
    Option{"--frames", "a count",
           [](ProbeOptions& probe, std::string_view value) {
               return store(probe.frames, parseWhole<std::uint64_t>(value));
           }},
    Option{"--gestures", "a count",
           [](ProbeOptions& probe, std::string_view value) {
               return store(probe.gestures, parseWhole<std::uint64_t>(value));
           }},
    Option{"--threads", "a count from 1",
           [](ProbeOptions& probe, std::string_view value) {
               const auto threads = parseWhole<int>(value);
               // An empty optional compares less than 0, so unreadable text is refused here along
               // with 0 and negative counts.
               return threads > 0 && store(probe.rig.threads, threads);
           }},
    Option{"--draw", "", [](ProbeOptions& probe, std::string_view) { return probe.draw = true; }},
    Option{"--shot", "a file name",
           [](ProbeOptions& probe, std::string_view value) {
               return store(probe.shot, parsePath(value));
           }},
    Option{"--save", "a file name",
           [](ProbeOptions& probe, std::string_view value) {
               return store(probe.save, parsePath(value));
           }},
};

} // namespace

std::variant<ProbeOptions, UsageError> parseProbeOptions(std::span<const std::string> arguments,
                                                         std::string_view usage) {
    ProbeOptions probe;
    for (auto next = arguments.begin(); next != arguments.end(); ++next) {
        const std::string& name = *next;
        if (!name.starts_with("--")) {
            probe.operands.push_back(name);
            continue;
        }
        const auto* option = std::ranges::find(options, name, &Option::name);
        // An option that the table knows but the usage line leaves out counts as unknown too.
        if (option == options.end() || usage.find(name) == std::string_view::npos)
            return UsageError{"unknown option " + name};
        // A word with two dashes is not taken as a value: in --seed --draw the seed gets an empty
        // text and is refused.
        const bool hasValue =
            !option->expected.empty() && next + 1 != arguments.end() && !next[1].starts_with("--");
        // Moving next on keeps the loop from taking the value for an operand.
        if (!option->apply(probe, hasValue ? std::string_view(*++next) : ""))
            return UsageError{name + " needs " + std::string(option->expected)};
    }
    return probe;
}

int probeFailure(const std::string& message, int status) {
    std::cerr << "quibra-probe: " << message << '\n';
    return status;
}

} // namespace quibra
