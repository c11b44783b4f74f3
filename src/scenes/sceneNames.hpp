// The names by which the scene manager knows the screens.
#pragma once

#include <string_view>

namespace quibra::sceneNames {

constexpr std::string_view welcomeScreen = "scenes.welcomeScreen";
constexpr std::string_view launchScreen = "scenes.launchScreen";
constexpr std::string_view termsScreen = "scenes.termsScreen";
constexpr std::string_view modelLibrary = "scenes.modelLibrary";
constexpr std::string_view editScene = "scenes.editScene";
constexpr std::string_view playScene = "scenes.playScene";

} // namespace quibra::sceneNames
