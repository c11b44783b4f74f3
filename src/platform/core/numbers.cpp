/*
 * Writes and reads through to_chars and from_chars, which ignore the locale.
 */
#include "platform/core/numbers.hpp"

#include <array>
#include <charconv>
#include <cmath>

namespace quibra {

double roundHalfUp(double value, int decimals) {
    const double unit = std::pow(10.0, decimals);
    const double rounded = std::floor(value * unit + 0.5) / unit;
    // Scaling can overflow: 1e308 to 2 decimals becomes infinite, so the value is returned
    // unrounded.
    return std::isfinite(rounded) ? rounded : value;
}

std::string numberText(double value) {
    if (std::isnan(value))
        return "nan";
    if (value == 0)
        return "0"; // never "-0"
    // The longest text, such as "-1.2345678901234e-308", has 21 characters, so writing cannot run
    // out of room.
    std::array<char, 32> digits{};
    const auto written = std::to_chars(digits.data(), digits.data() + digits.size(), value,
                                       std::chars_format::general, 14);
    return {digits.data(), written.ptr};
}

std::optional<double> parseNumber(std::string_view text) {
    // from_chars accepts no plus sign. "+-5" keeps its plus and so fails, instead of passing as
    // -5.
    if (text.starts_with('+') && !text.starts_with("+-"))
        text.remove_prefix(1);
    double value = 0;
    const char* const end = text.data() + text.size();
    const auto read = std::from_chars(text.data(), end, value);
    // Refuses a partial read such as "12px", and also "inf" and "nan", which from_chars accepts.
    if (read.ec != std::errc{} || read.ptr != end || !std::isfinite(value))
        return std::nullopt;
    return value;
}

} // namespace quibra
