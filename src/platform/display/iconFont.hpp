// The icon font's own table of names, generated from the installed font when the app is built.
#pragma once

#include <optional>
#include <string_view>

namespace quibra {

// The glyph, as UTF-8, of a name such as "fa-play".
std::optional<std::string_view> iconGlyph(std::string_view name);

} // namespace quibra
