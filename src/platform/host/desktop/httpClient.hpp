// Sends POST requests without a body. It writes the request itself, because Qt's HTTP classes
// respell the escapes of a URL and the bytes must go out as given. A URL may hold secrets, so it is
// never printed.
#pragma once

#include "platform/core/duration.hpp"

#include <functional>
#include <memory>
#include <optional>
#include <string>

class QObject;

namespace quibra {

class HttpClient {
public:
    // The status of the response; nothing after a refused URL, a network failure or the time-out.
    using Done = std::function<void(std::optional<int>)>;

    explicit HttpClient(Duration timeout = 30s);
    // Abandons the open requests, which then report nothing.
    ~HttpClient();

    // HTTPS with the certificate checked, or plain HTTP to this machine. Redirects are not
    // followed.
    void post(const std::string& url, Done done);

private:
    Duration timeout_;
    std::unique_ptr<QObject> requests_;
};

} // namespace quibra
