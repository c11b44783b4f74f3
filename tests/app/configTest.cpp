/*
 * Sets one environment variable at a time and checks that its value reaches the matching field of
 * the loaded settings.
 */
#include "app/config.hpp"

#include <gtest/gtest.h>

namespace quibra {
namespace {

TEST(Settings, EachIsOverriddenByItsEnvironmentVariable) {
    // The cases point into this object, and each load is assigned to it, so the pointers stay
    // good.
    Settings settings;
    const std::vector<std::pair<const char*, const std::string*>> cases{
        {"QUIBRA_ORGANISATION_URL", &settings.web.organisationSite},
        {"QUIBRA_MAKER_URL", &settings.web.makerSite},
        {"QUIBRA_REGISTRATION_URL", &settings.web.registrationPage},
        {"QUIBRA_PRODUCT_URL", &settings.web.productPage},
        {"QUIBRA_TERMS_URL", &settings.web.termsOfUse},
        {"QUIBRA_STORE_URL", &settings.web.storePage},
        {"QUIBRA_REPORT_URL", &settings.reports.address},
        {"QUIBRA_REPORT_LIST", &settings.reports.listId},
        {"QUIBRA_REPORT_KEY", &settings.reports.key},
        {"QUIBRA_REPORT_TOKEN", &settings.reports.token},
    };
    for (const auto& [variable, value] : cases) {
        // The variable's own name serves as its value, so two fields mixed up would show.
        setenv(variable, variable, true);
        settings = loadSettings();
        unsetenv(variable);
        // Not EXPECT_EQ, which would print a real key or token.
        EXPECT_TRUE(*value == variable) << variable;
    }
}

} // namespace
} // namespace quibra
