/*
 * Writes JSON with a recursive writer of its own and reads it with the library's parser. Both
 * sides keep to deepestJSON: the writer puts null in place of deeper structures, and the reader
 * measures the raw text before it parses. Text that fails to parse may get a second try with its
 * bad UTF-8 replaced.
 */
#include "modules/jsonFile.hpp"

#include "platform/core/numbers.hpp"

#include <nlohmann/json.hpp>

#include <algorithm>
#include <cmath>

namespace quibra {
namespace {

// Counts brackets in the raw text, so that no deeply nested value is ever built. It needs no valid
// JSON, and stops at the first level beyond the limit.
bool isNestedTooDeep(std::string_view text) {
    int depth = 0;
    bool inString = false;
    for (std::size_t at = 0; at < text.size() && depth <= deepestJSON; ++at) {
        const char byte = text[at];
        // Brackets inside a string don't count. There, a backslash skips the byte after it, so
        // that an escaped quote doesn't end the string.
        if (byte == '"')
            inString = !inString;
        else if (inString)
            at += byte == '\\';
        else
            depth += (byte == '[' || byte == '{') - (byte == ']' || byte == '}');
    }
    return depth > deepestJSON;
}

// Mending costs many times a file's size, and helps neither plain ASCII nor binary data.
bool isWorthMending(std::string_view text) {
    const auto isBeyondAscii = [](unsigned char byte) { return byte >= 0x80; };
    // Bytes 0 to 8. Tab, line feed and carriage return lie above them and are ordinary in JSON
    // text.
    const auto isBinary = [](unsigned char byte) { return byte < '\t'; };
    return std::ranges::none_of(text, isBinary) && std::ranges::any_of(text, isBeyondAscii);
}

std::optional<Json> parse(std::string_view text) {
    // The last argument turns exceptions off; a syntax error then comes back as a discarded value.
    Json value = Json::parse(text, nullptr, false);
    if (value.is_discarded())
        return std::nullopt;
    return {std::move(value)};
}

// As a JSON string, with a replacement character for each piece of bad UTF-8.
std::string quotedText(std::string_view text) {
    return Json(text).dump(-1, ' ', false, Json::error_handler_t::replace);
}

void writeText(std::string& out, const std::string& text) {
    // Such text needs no escapes and is copied straight. Bytes beyond ASCII fail this test whether
    // char is signed or not, and so reach quotedText.
    const auto isPlain = [](char byte) {
        return byte >= ' ' && byte <= '~' && byte != '"' && byte != '\\';
    };
    if (std::ranges::all_of(text, isPlain))
        out.append(1, '"').append(text).append(1, '"');
    else
        out += quotedText(text);
}

// Declared ahead because write and writeMembers call each other.
void write(std::string& out, const Json& value, int depth);

void writeMembers(std::string& out, const Json& value, int depth) {
    const bool hasKeys = value.is_object() && !value.empty();
    out += hasKeys ? '{' : '[';
    for (auto member = value.begin(); member != value.end(); ++member) {
        if (member != value.begin())
            out += ',';
        if (hasKeys) {
            writeText(out, member.key());
            out += ':';
        }
        write(out, *member, depth + 1);
    }
    out += hasKeys ? '}' : ']';
}

void write(std::string& out, const Json& value, int depth) {
    // The record is at depth 0, so structures at depths 0 to 127 are written, which makes 128
    // levels, just what isNestedTooDeep lets through. One at depth 128 matches no branch but the
    // last and becomes null.
    if (value.is_structured() && depth < deepestJSON)
        writeMembers(out, value, depth);
    else if (value.is_string())
        writeText(out, value.get_ref<const std::string&>());
    else if (value.is_boolean())
        out += value.get<bool>() ? "true" : "false";
    else if (value.is_number() && std::isfinite(value.get<double>()))
        out += numberText(value.get<double>());
    else
        out += "null";
}

} // namespace

std::string encodeJSON(const Json& record) {
    std::string text;
    write(text, record, 0);
    return text;
}

std::optional<Json> decodeJSON(std::string_view text) {
    if (isNestedTooDeep(text))
        return std::nullopt;
    if (auto value = parse(text); value || !isWorthMending(text))
        return value;
    // A title that was cut in the middle of a character must not cost the whole model.
    return parse(Json::parse(quotedText(text)).get_ref<const std::string&>());
}

std::optional<double> numberAt(const Json& record, const char* key) {
    // In a record that is no object, find returns the end, so an array or null gives nothing.
    const auto value = record.find(key);
    if (value == record.end() || !value->is_number())
        return std::nullopt;
    return value->get<double>();
}

std::optional<Json> loadJSONData(const FileSystem& files, const Path& path) {
    // A file that can't be read and one that can't be decoded give the same result. AppData and
    // ErrorHandler need to tell them apart, and so read the text themselves.
    const auto text = files.read(path);
    return text ? decodeJSON(*text) : std::nullopt;
}

bool saveJSONData(FileSystem& files, const Json& record, const Path& path) {
    return files.write(path, encodeJSON(record));
}

} // namespace quibra
