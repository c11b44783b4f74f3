// Translates between Qt's keys and the app's. This header includes Qt, so only the platform
// includes it.
#pragma once

#include "platform/core/events.hpp"

#include <QKeyEvent>
#include <optional>

namespace quibra {

// Nothing for a key that has no name and types nothing, such as shift by itself.
std::optional<KeyEvent> fromQt(const QKeyEvent& key);
QKeyEvent toQt(const KeyEvent& key);

} // namespace quibra
