// How the app rounds, writes and reads numbers, the same in every system locale.
#pragma once

#include <optional>
#include <string>
#include <string_view>

namespace quibra {

// To the nearest multiple of 10^-decimals, halves upward: 2.5 gives 3 and -2.5 gives -2.
double roundHalfUp(double value, int decimals = 0);

// At most 14 significant digits and no trailing zeros; exponent form when very large or small.
std::string numberText(double value);

// Reads a whole text in decimal notation: an optional sign, digits with an optional point, and an
// optional exponent. What overflows is no number.
std::optional<double> parseNumber(std::string_view text);

} // namespace quibra
