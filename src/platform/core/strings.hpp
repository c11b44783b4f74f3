// Small operations on UTF-8 text.
#pragma once

#include <string>
#include <string_view>

namespace quibra {

// Without the blanks, tabs, line breaks and form feeds at either end.
std::string trimmed(std::string_view text);

std::string replacedAll(std::string_view text, std::string_view sought, std::string_view with);

// The longest start of a text that has at most this many bytes and ends on a whole character.
std::string_view firstBytes(std::string_view text, std::size_t count);

// Keeps about the given share (0 to 1) of a text's bytes, in whole characters, and adds "...".
std::string shortened(std::string_view text, double share);

// The text itself if it has at most this many bytes, or else its longest start that has, and "...".
std::string shortenedTo(std::string_view text, std::size_t longest);

} // namespace quibra
