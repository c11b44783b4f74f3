// File extensions, and the percent-encodings of addresses.
#pragma once

#include <optional>
#include <string>
#include <string_view>

namespace quibra {

// What follows the last point anywhere in the text; nothing when it holds no point.
std::optional<std::string> getExtension(std::string_view text);

// Escapes every byte other than an ASCII letter, a digit or "_".
std::string urlEncode(std::string_view text);

// These two know only the line break, the blank and "#".
std::string urlEncodeSimple(std::string_view text);
std::string urlDecodeSimple(std::string_view text);

} // namespace quibra
