/*
 * Finds a name's glyph by scanning, from the first entry to the last, a table compiled in from
 * iconNames.inc; an unknown name gives std::nullopt.
 */
#include "platform/display/iconFont.hpp"

#include <algorithm>

namespace quibra {
namespace {

struct Icon {
    std::string_view name;
    std::string_view glyph;
};

constexpr Icon icons[] = {
#include "iconNames.inc"
};

} // namespace

std::optional<std::string_view> iconGlyph(std::string_view name) {
    const auto icon = std::ranges::find(icons, name, &Icon::name);
    if (icon == std::end(icons))
        return std::nullopt;
    return icon->glyph;
}

} // namespace quibra
