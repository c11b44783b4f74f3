// The settings of the build, each of which an environment variable can override.
#pragma once

#include <string>

namespace quibra {

struct WebAddresses {
    std::string organisationSite;
    std::string makerSite;
    std::string registrationPage;
    std::string productPage;
    std::string termsOfUse;
    std::string storePage;
};

// The issue board that receives error reports. Without an address nothing leaves the machine.
struct ReportService {
    std::string address;
    std::string listId;
    std::string key;
    std::string token;
};

struct Settings {
    WebAddresses web;
    ReportService reports;
};

} // namespace quibra
