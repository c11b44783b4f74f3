// The thirteen kinds of element, and what holds for each whatever its look.
#pragma once

#include <array>
#include <cstddef>
#include <limits>
#include <optional>
#include <string>
#include <string_view>

namespace quibra {

enum class Kind {
    Container,
    Pipe,
    Connector,
    Auxiliary,
    Addition,
    Subtraction,
    Multiplication,
    Division,
    GraphicalFn,
    Slider,
    Switch,
    Step,
    Pulse,
};

struct KindTraits {
    Kind kind;
    std::string_view name;       // in files, and the start of a new element's title
    std::size_t inputLimit = 0;  // how many connectors may end on it
    std::string_view glyph = {}; // an operator's symbol, as a key of the icon map
};

constexpr std::size_t anyNumber = std::numeric_limits<std::size_t>::max();

inline constexpr std::array kinds{
    KindTraits{Kind::Container, "container"},
    KindTraits{Kind::Pipe, "pipe", 1},
    KindTraits{Kind::Connector, "connector"},
    KindTraits{Kind::Auxiliary, "auxiliary", 1},
    KindTraits{Kind::Addition, "addition", anyNumber, "+"},
    KindTraits{Kind::Subtraction, "subtraction", 2, "–"},
    KindTraits{Kind::Multiplication, "multiplication", anyNumber, "x"},
    KindTraits{Kind::Division, "division", 2, "/"},
    KindTraits{Kind::GraphicalFn, "graphical function", 1, "fa-line-chart"},
    KindTraits{Kind::Slider, "slider"},
    KindTraits{Kind::Switch, "switch"},
    KindTraits{Kind::Step, "step"},
    KindTraits{Kind::Pulse, "pulse"},
};

constexpr const KindTraits& traitsOf(Kind kind) {
    return kinds[static_cast<std::size_t>(kind)];
}

constexpr std::optional<Kind> kindNamed(std::string_view name) {
    for (const KindTraits& traits : kinds) {
        if (traits.name == name)
            return traits.kind;
    }
    return std::nullopt;
}

// As in "pipe 2".
inline std::string numberedTitle(Kind kind, int number) {
    return std::string(traitsOf(kind).name) + ' ' + std::to_string(number);
}

constexpr bool isOperator(Kind kind) {
    return !traitsOf(kind).glyph.empty();
}

// Whether it matters which input comes first, so that the first slot can stand empty.
constexpr bool hasOrderedInputs(Kind kind) {
    return kind == Kind::Subtraction || kind == Kind::Division;
}

} // namespace quibra
