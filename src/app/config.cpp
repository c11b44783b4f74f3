/*
 * Fills the settings for web pages and reports, taking each text from its environment variable
 * when set and from the build otherwise.
 */
#include "app/config.hpp"

#include "app/buildSettings.hpp"

#include <cstdlib>

namespace quibra {
namespace {

std::string valueOf(const buildSettings::Setting& setting) {
    const char* overridden = std::getenv(setting.variable);
    // Only a null pointer means unset, so a variable that is set to an empty text still replaces
    // the built-in one.
    return overridden ? overridden : setting.builtIn;
}

} // namespace

Settings loadSettings() {
    using namespace buildSettings;
    return {.web = {.organisationSite = valueOf(organisationSite),
                    .makerSite = valueOf(makerSite),
                    .registrationPage = valueOf(registrationPage),
                    .productPage = valueOf(productPage),
                    .termsOfUse = valueOf(termsOfUse),
                    .storePage = valueOf(storePage)},
            .reports = {.address = valueOf(reportAddress),
                        .listId = valueOf(reportList),
                        .key = valueOf(reportKey),
                        .token = valueOf(reportToken)}};
}

} // namespace quibra
