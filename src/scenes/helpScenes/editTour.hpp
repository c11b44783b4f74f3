// The seven help pages of the edit screen.
#pragma once

#include "scenes/helpScenes/helpTour.hpp"

namespace quibra {

Tour editTour(const ScaleManager& screen);

} // namespace quibra
