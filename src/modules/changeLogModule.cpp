/*
 * Compares the version number kept in AppData with the one set here, and replaces it in the same
 * call.
 */
#include "modules/changeLogModule.hpp"

#include "modules/appData.hpp"

#include <cmath>

namespace quibra::changeLogModule {

bool showChangeMaybe(AppData& appData) {
    constexpr double appVersionNo = 1.5;
    const std::optional<double> stored = appData.appVersionNo();
    // Comes after the read, since it overwrites the old number; a second call therefore returns
    // false.
    appData.setAppVersionNo(appVersionNo);
    return !stored || std::abs(*stored - appVersionNo) > 0.001;
}

} // namespace quibra::changeLogModule
