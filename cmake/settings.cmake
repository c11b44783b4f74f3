# The settings of the build. At run time an environment variable of the same name overrides each.

set(QUIBRA_ORGANISATION_URL "https://example.org/organisation" CACHE STRING "The organisation's site")
set(QUIBRA_MAKER_URL "https://example.org/maker" CACHE STRING "The maker's site")
set(QUIBRA_REGISTRATION_URL "https://example.org/quibra/register" CACHE STRING "The community's sign-up page")
set(QUIBRA_PRODUCT_URL "https://example.org/quibra" CACHE STRING "The product's page")
set(QUIBRA_TERMS_URL "https://example.org/quibra/terms.pdf" CACHE STRING "The terms of use")
set(QUIBRA_STORE_URL "https://example.org/quibra/store" CACHE STRING "The app's page in the store")

set(QUIBRA_REPORT_URL "" CACHE STRING "The issue board that takes error reports; empty for none")
set(QUIBRA_REPORT_LIST "" CACHE STRING "The board's list that receives the reports")
set(QUIBRA_REPORT_KEY "" CACHE STRING "The board's API key")
set(QUIBRA_REPORT_TOKEN "" CACHE STRING "The board's API token")

# A generated header, because a compile definition would show the key and token in build logs.
configure_file(${PROJECT_SOURCE_DIR}/src/app/buildSettings.hpp.in
               ${PROJECT_BINARY_DIR}/settings/app/buildSettings.hpp @ONLY)
target_include_directories(quibra-app PRIVATE ${PROJECT_BINARY_DIR}/settings)
