// What the build says about the app.
#pragma once

#include "modules/settings.hpp"

#include <string_view>

namespace quibra {
namespace config {

constexpr std::string_view appName = "Quibra!";
constexpr std::string_view version = "1.65";

} // namespace config

// The settings of the build, with what the environment overrides.
Settings loadSettings();

} // namespace quibra
