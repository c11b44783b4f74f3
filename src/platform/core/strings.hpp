// Small operations on UTF-8 text.
#pragma once

#include <functional>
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

// "name" for 1, then "name 2" and so on. The name is cut at a character boundary where the whole
// would have more than `longest` bytes.
std::string numberedName(std::string_view name, int number,
                         std::size_t longest = std::string_view::npos);

using IsTaken = std::function<bool(const std::string& name)>;

// The first of numbered(1), numbered(2) and so on that is not taken.
std::string firstFreeName(const std::function<std::string(int number)>& numbered,
                          const IsTaken& isTaken);
// The first of "name", "name 2" and so on that is not taken, each at most `longest` bytes long.
std::string firstFreeName(std::string_view name, const IsTaken& isTaken,
                          std::size_t longest = std::string_view::npos);

} // namespace quibra
