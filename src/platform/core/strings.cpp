/*
 * Lengths here count bytes, and the functions that cut text do so through firstBytes, so that no
 * UTF-8 character is split.
 */
#include "platform/core/strings.hpp"

#include "platform/core/numbers.hpp"

#include <algorithm>

namespace quibra {
namespace {

constexpr std::string_view ellipsis = "...";

} // namespace

std::string trimmed(std::string_view text) {
    constexpr std::string_view whiteSpace = " \t\n\r\v\f";
    const auto first = text.find_first_not_of(whiteSpace);
    if (first == std::string_view::npos)
        return {};
    return std::string(text.substr(first, text.find_last_not_of(whiteSpace) - first + 1));
}

std::string replacedAll(std::string_view text, std::string_view sought, std::string_view with) {
    std::string result;
    // The search resumes behind each match and never looks into a replacement: "aaa" with "aa"
    // replaced by "b" gives "ba". The sought text must not be empty, or it would be found at 0
    // forever.
    for (auto at = text.find(sought); at != std::string_view::npos; at = text.find(sought)) {
        result.append(text.substr(0, at)).append(with);
        text.remove_prefix(at + sought.size());
    }
    return result.append(text);
}

std::string_view firstBytes(std::string_view text, std::size_t count) {
    // In UTF-8, bytes of the form 10xxxxxx continue a character. Cutting "aé" at 2 would split the
    // two-byte "é", so the count drops to 1.
    const auto continuesCharacter = [](char byte) { return (byte & 0xC0) == 0x80; };
    while (count > 0 && count < text.size() && continuesCharacter(text[count]))
        --count;
    return text.substr(0, count);
}

std::string shortened(std::string_view text, double share) {
    // Ten bytes at a share of 0.25 keep 3. The dots follow even at a share of 1.
    const double kept = roundHalfUp(static_cast<double>(text.size()) * std::clamp(share, 0.0, 1.0));
    return std::string(firstBytes(text, static_cast<std::size_t>(kept))).append(ellipsis);
}

std::string shortenedTo(std::string_view text, std::size_t longest) {
    if (text.size() <= longest)
        return std::string(text);
    // The dots come on top of the limit, so the result may have `longest` + 3 bytes.
    return std::string(firstBytes(text, longest)).append(ellipsis);
}

std::string numberedName(std::string_view name, int number, std::size_t longest) {
    const std::string ending = number == 1 ? "" : " " + std::to_string(number);
    // "Savings" with number 12 and a limit of 8 leaves 5 bytes for the name: "Savin 12". The limit
    // must be no shorter than the ending, as the subtraction is unsigned.
    return std::string(firstBytes(name, longest - ending.size())) + ending;
}

std::string firstFreeName(const std::function<std::string(int number)>& numbered,
                          const IsTaken& isTaken) {
    // Ends only at a free name, so `numbered` has to keep giving new ones.
    for (int number = 1;; ++number) {
        if (std::string name = numbered(number); !isTaken(name))
            return name;
    }
}

std::string firstFreeName(std::string_view name, const IsTaken& isTaken, std::size_t longest) {
    return firstFreeName([&](int number) { return numberedName(name, number, longest); }, isTaken);
}

} // namespace quibra
