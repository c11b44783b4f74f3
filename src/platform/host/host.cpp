/*
 * Turns system facts into fixed words; the views point at literals, so they never dangle.
 */
#include "platform/host/host.hpp"

namespace quibra {

std::string_view SystemInfo::osString() const {
    if (os == Os::Other)
        return "other";
    return os == Os::Ios ? "ios" : "android";
}

std::string_view SystemInfo::runEnvironment() const {
    return isDevice ? "device" : "simulator";
}

} // namespace quibra
