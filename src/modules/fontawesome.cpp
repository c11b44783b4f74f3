/*
 * Turns icon keys into text objects in the icon font. A key is first looked up in variants, which
 * says what to show and how far to turn it; what is to be shown then goes to the font for its
 * glyph. getIcon adds the text unturned, so a caller must pass the same key to getIconRotation and
 * apply the result itself. The two key lists supply keys for these calls.
 */
#include "modules/fontawesome.hpp"

#include "platform/core/random.hpp"
#include "platform/display/group.hpp"
#include "platform/display/iconFont.hpp"

#include <array>

namespace quibra::fontawesome {
namespace {

// The keys that are not simply drawn as the font has them.
struct Variant {
    std::string_view key;
    // For "fa-#" this is the plain "#", which getIcon shows as it is if the font has no glyph of
    // that name.
    std::string_view shows; // a name of the font, or plain text
    double rotation = 0;
};

// "fa-square-45" shows the glyph of "fa-square" with a turn of 45 degrees. "fa-play" keeps its own
// glyph and is listed only for its turn of -90.
constexpr std::array variants{
    Variant{"fa-square-45", "fa-square", 45},
    Variant{"fa-square-o-45", "fa-square-o", 45},
    Variant{"fa-play", "fa-play", -90},
    Variant{"fa-#", "#"},
};

// clang-format off
constexpr auto paletteKeys = std::to_array<std::string_view>({
    "fa-automobile", "fa-ban", "fa-bed", "fa-child", "fa-beer", "fa-bell", "fa-bell-o",
    "fa-bicycle", "fa-binoculars", "fa-birthday-cake", "fa-bolt", "fa-bomb", "fa-book",
    "fa-bookmark", "fa-bookmark-o", "fa-briefcase", "fa-bug", "fa-building", "fa-building-o",
    "fa-bullhorn", "fa-bullseye", "fa-bus", "fa-cab", "fa-calculator", "fa-calendar",
    "fa-calendar-o", "fa-camera", "fa-camera-retro", "fa-car", "fa-cart-arrow-down", "fa-cart-plus",
    "fa-clipboard", "fa-clock-o", "fa-cloud", "fa-coffee", "fa-compass", "fa-credit-card",
    "fa-crosshairs", "fa-cube", "fa-cubes", "fa-cutlery", "fa-desktop", "fa-dollar", "fa-envelope",
    "fa-envelope-o", "fa-envelope-square", "fa-eraser", "fa-eur", "fa-euro", "fa-eye",
    "fa-eyedropper", "fa-female", "fa-fighter-jet", "fa-gavel", "fa-gear", "fa-gears",
    "fa-genderless", "fa-gift", "fa-glass", "fa-globe", "fa-group", "fa-headphones", "fa-heart",
    "fa-heart-o", "fa-heartbeat", "fa-history", "fa-home", "fa-hospital-o", "fa-hotel",
    "fa-lemon-o", "fa-life-bouy", "fa-life-buoy", "fa-life-ring", "fa-life-saver", "fa-lightbulb-o",
    "fa-microphone", "fa-mobile", "fa-mobile-phone", "fa-motorcycle", "fa-newspaper-o",
    "fa-paint-brush", "fa-paper-plane", "fa-paper-plane-o", "fa-percent", "fa-rupee", "fa-scissors",
    "fa-smile-o", "fa-spoon", "fa-stethoscope", "fa-thumb-tack", "fa-thumbs-down",
    "fa-thumbs-o-down", "fa-thumbs-o-up", "fa-thumbs-up", "fa-train", "fa-transgender",
    "fa-transgender-alt", "fa-tree", "fa-trophy", "fa-truck", "fa-university", "fa-meh-o",
    "fa-square", "fa-square-o", "fa-square-45", "fa-square-o-45", "fa-play", "fa-circle",
    "fa-circle-o", "fa-#"});

// These keys are all in paletteKeys too; one that is added here needs its row in variants if it is
// turned.
constexpr auto shapeKeys = std::to_array<std::string_view>({
    "fa-circle", "fa-circle-o", "fa-square", "fa-square-o", "fa-square-45", "fa-square-o-45",
    "fa-play"});
// clang-format on

Variant variantOf(std::string_view key) {
    // A key without a row becomes a variant that shows itself at rotation 0, so callers have no
    // missing case to handle. The result then views the caller's characters and must not outlive
    // them.
    const auto variant = std::ranges::find(variants, key, &Variant::key);
    return variant == variants.end() ? Variant{key, key} : *variant;
}

} // namespace

Text& getIcon(Group& parent, std::string_view iconKey, double size, Color color) {
    const std::string_view name = variantOf(iconKey).shows;
    // Copies the characters into a string, so the text object doesn't depend on the life of the
    // key.
    return parent.add<Text>(std::string(iconGlyph(name).value_or(name)),
                            TextStyle{.font = Font::Icons, .size = size, .color = color});
}

double getIconRotation(std::string_view iconKey) {
    return variantOf(iconKey).rotation;
}

// Nothing is drawn at random here: this is the whole palette in fixed order. The span views a
// constant array and stays valid as long as the program runs.
std::span<const std::string_view> randomKeySet() {
    return paletteKeys;
}

std::span<const std::string_view> shapeKeySet() {
    return shapeKeys;
}

// Picks among the seven shapes, not from the list that randomKeySet returns.
std::string_view getRandomKey(Random& random) {
    return random.pick(shapeKeys);
}

} // namespace quibra::fontawesome
