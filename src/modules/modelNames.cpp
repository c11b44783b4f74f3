/*
 * Turns names into file names and back, and holds the rule for what a name may be. The check and
 * the repair both rest on withoutForbidden, so they agree on which characters are barred.
 */
#include "modules/modelNames.hpp"

#include "platform/core/strings.hpp"

#include <algorithm>

namespace quibra {
namespace {

// How many bytes at the start of a text make a path separator or a control character.
std::size_t forbiddenBytes(std::string_view text) {
    // Plain char may be signed, and then 0xC2 would never match. The text must not be empty, as
    // its first byte is read untested.
    const auto byte = [&](std::size_t index) { return static_cast<unsigned char>(text[index]); };
    if (byte(0) < 0x20 || byte(0) == 0x7F || byte(0) == '/' || byte(0) == '\\')
        return 1;
    // U+0080 to U+009F.
    return text.size() > 1 && byte(0) == 0xC2 && byte(1) >= 0x80 && byte(1) <= 0x9F ? 2 : 0;
}

std::string withoutForbidden(std::string_view text) {
    std::string result;
    while (!text.empty()) {
        const std::size_t forbidden = forbiddenBytes(text);
        result += forbidden > 0 ? '-' : text.front();
        text.remove_prefix(std::max<std::size_t>(forbidden, 1));
    }
    return result;
}

} // namespace

std::string modelFileName(std::string_view name) {
    return std::string(name).append(modelSuffix);
}

std::optional<std::string> modelNameOf(std::string_view fileName) {
    if (!fileName.ends_with(modelSuffix))
        return std::nullopt;
    // A file called just ".qbr" gives an empty name, which callers must still test.
    fileName.remove_suffix(modelSuffix.size());
    return std::string(fileName);
}

bool isValidModelName(std::string_view name) {
    return !name.empty() && name != "." && name != ".." && name.size() <= longestModelName &&
           withoutForbidden(name) == name;
}

std::string harmlessModelName(std::string_view text) {
    // Trimmed again because the cut may leave a space at the end. " a/b " becomes "a-b", while
    // ".." ends as the fallback.
    const std::string name = trimmed(firstBytes(withoutForbidden(trimmed(text)), longestModelName));
    return isValidModelName(name) ? name : "Imported model";
}

} // namespace quibra
