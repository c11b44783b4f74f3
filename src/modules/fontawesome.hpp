// The icon map: icons and operator symbols, drawn as text in the icon font.
#pragma once

#include "platform/display/text.hpp"

#include <span>
#include <string_view>

namespace quibra {

class Random;

namespace fontawesome {

// Adds the icon of a key such as "fa-play" to a group; a key that is not in the map shows as it is.
Text& getIcon(Group& parent, std::string_view iconKey, double size, Color color = colors::black);
// The degrees by which the caller should turn that icon.
double getIconRotation(std::string_view iconKey);

// The symbol palette, in its order.
std::span<const std::string_view> randomKeySet();
std::span<const std::string_view> shapeKeySet();
// One of the shape keys.
std::string_view getRandomKey(Random& random);

} // namespace fontawesome
} // namespace quibra
