// The embedded fonts as Qt knows them. This header includes Qt, so only the platform includes it.
#pragma once

#include "platform/display/text.hpp"

#include <QFont>

namespace quibra {

void loadEmbeddedFonts();

// Unhinted. Glyphs that it lacks come from Roboto, and those that Roboto lacks from the system.
QFont toQt(Font font, int pixelSize);

} // namespace quibra
