// Records as JSON text and JSON files.
#pragma once

#include "platform/core/json.hpp"
#include "platform/host/fileSystem.hpp"

namespace quibra {

// Copying or comparing a value recurses once for each level of nesting. A model has about six.
constexpr int deepestJSON = 128;

// Numbers get at most 14 significant digits, and an empty record is written as []. Whatever the
// record holds, the text can be read back: bad UTF-8 is mended, and what is not finite or is nested
// absurdly deep becomes null.
std::string encodeJSON(const Json& record);
// Nothing for text that is not JSON or is nested absurdly deep. Bad UTF-8 is mended.
std::optional<Json> decodeJSON(std::string_view text);

// Nothing unless the record has a number under that key.
std::optional<double> numberAt(const Json& record, const char* key);

std::optional<Json> loadJSONData(const FileSystem& files, const Path& path);
// A failure leaves the old file whole.
bool saveJSONData(FileSystem& files, const Json& record, const Path& path);

} // namespace quibra
