/*
 * Finds file extensions and percent-encodes text in two ways: byte by byte, or by replacing three
 * known strings. The simple encoder and decoder walk the same table in opposite directions, so a
 * new row there changes both.
 */
#include "platform/core/urls.hpp"

#include "platform/core/strings.hpp"

#include <array>

namespace quibra {
namespace {

struct Escape {
    std::string_view plain;
    std::string_view encoded;
};

constexpr std::array simpleEscapes{Escape{"\n", "%0A"}, Escape{" ", "%20"}, Escape{"#", "%23"}};

// Plain range tests keep the result independent of the locale.
bool isWordByte(unsigned char byte) {
    return (byte >= 'a' && byte <= 'z') || (byte >= 'A' && byte <= 'Z') ||
           (byte >= '0' && byte <= '9') || byte == '_';
}

} // namespace

std::optional<std::string> getExtension(std::string_view text) {
    const std::size_t point = text.rfind('.');
    if (point == std::string_view::npos)
        return std::nullopt;
    // A point at the very end gives an empty extension, not nullopt.
    return std::string(text.substr(point + 1));
}

std::string urlEncode(std::string_view text) {
    constexpr std::string_view digits = "0123456789abcdef";
    std::string encoded;
    for (const char character : text) {
        // A plain char may be negative, which would index outside the digits. Byte 233 gives 233 /
        // 16 = 14 and 233 % 16 = 9, so "%e9".
        const auto byte = static_cast<unsigned char>(character);
        if (isWordByte(byte))
            encoded += character;
        else
            encoded += {'%', digits[byte / 16], digits[byte % 16]};
    }
    return encoded;
}

std::string urlEncodeSimple(std::string_view text) {
    std::string result(text);
    for (const auto& [plain, encoded] : simpleEscapes)
        result = replacedAll(result, plain, encoded);
    return result;
}

std::string urlDecodeSimple(std::string_view text) {
    std::string result(text);
    for (const auto& [plain, encoded] : simpleEscapes)
        result = replacedAll(result, encoded, plain);
    return result;
}

} // namespace quibra
