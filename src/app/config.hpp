// What the build says about the app.
#pragma once

#include <string_view>

namespace quibra::config {

constexpr std::string_view appName = "Quibra!";
constexpr std::string_view version = "1.65";

} // namespace quibra::config
