// The users, devices and gestures that the tests of the screens around the models share.
#pragma once

#include "driver/driver.hpp"
#include "scenes/sceneNames.hpp"

namespace quibra {

// Every address is named for itself.
inline const Settings namedAddresses{
    .web = {"organisation", "maker", "registration", "product", "terms", "store"}};

inline const RigOptions tablet{.screen = {1024, 768}};
inline const RigOptions phone{.screen = {667, 375}};
inline const RigOptions notchedPhone{.screen = {812, 375}, .system = {.safeArea = {0, 44, 21, 44}}};

// The app from its very start, with whatever earlier launches have left in the folder.
inline Driver launched(const Path& dataFolder = {}, RigOptions device = {}) {
    device.dataFolder = dataFolder;
    return Driver({.rig = device, .settings = namedAddresses, .isFirstLaunch = true});
}

// To the right; a negative distance turns a help page forward.
inline void swipe(Rig& rig, double distance) {
    const Point start{rig.stage().size().width / 2, 200};
    rig.drag(start, start + Point{distance, 0});
}

inline void turnPages(Rig& rig, int count) {
    for (int page = 0; page < std::abs(count); ++page)
        swipe(rig, count > 0 ? -200 : 200);
}

inline bool isShowing(Driver& driver, std::string_view sceneName) {
    return driver.app().scenes.currentSceneName() == sceneName;
}

} // namespace quibra
