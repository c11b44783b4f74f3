// A model's name is its file's name, so not every text will do as one.
#pragma once

#include <optional>
#include <string>
#include <string_view>

namespace quibra {

constexpr std::string_view modelSuffix = ".qbr";
// File systems commonly allow 255 bytes in a name.
constexpr std::size_t longestFileName = 255;
constexpr std::size_t longestModelName = longestFileName - modelSuffix.size();

std::string modelFileName(std::string_view name);
// Nothing for a file that is not a model's.
std::optional<std::string> modelNameOf(std::string_view fileName);

// False for a name that is empty, ".", ".." or too long, or holds a path separator or a control
// character.
bool isValidModelName(std::string_view name);
// A valid name that keeps as much of the text as it can.
std::string harmlessModelName(std::string_view text);

} // namespace quibra
