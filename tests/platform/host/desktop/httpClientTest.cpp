/*
 * Posts to a small server on this machine and checks both ends: the bytes that the server received
 * and the status that the client reports. A status is reported whatever it says, and nullopt
 * stands for no usable answer at all. The helper runs the event loop until a report is in, while
 * URLs that are refused need no loop, as their report comes from within the call.
 */
#include "platform/host/desktop/httpClient.hpp"

#include "driver/temporaryFolder.hpp"
#include "platform/core/strings.hpp"
#include "support/loopbackServer.hpp"

#include <QProcess>
#include <QSslConfiguration>
#include <gmock/gmock.h>

namespace quibra {
namespace {

using testing::IsEmpty;
using testing::SizeIs;

// The client lives as long as this call, which therefore waits for the report before it returns.
std::optional<int> post(const std::string& url, Duration timeout = 15s) {
    HttpClient client(timeout);
    std::vector<std::optional<int>> reports;
    client.post(url, [&](std::optional<int> status) { reports.push_back(status); });
    processEventsUntil([&] { return !reports.empty(); });
    EXPECT_THAT(reports, SizeIs(1));
    // Throws if the wait ended without a report.
    return reports.at(0);
}

TEST(HttpClient, SendsTheUrlByteForByteAndNoBody) {
    LoopbackServer server;
    // Has lower-case hex digits and escapes for characters that need none, such as %2e for a dot.
    // A URL class that tidies these up would change the bytes.
    const std::string target = "/1/cards?name=12%3a30%2e%2d%7e%20%c3%a9&pos=top";
    EXPECT_EQ(post(server.address() + target), 200);
    EXPECT_THAT(server.requests,
                testing::ElementsAre("POST " + target + " HTTP/1.1\r\nHost: " +
                                     replacedAll(server.address(), "http://", "") +
                                     "\r\nContent-Length: 0\r\nConnection: close\r\n\r\n"));
}

TEST(HttpClient, ReportsTheFinalStatusAndFollowsNoRedirect) {
    LoopbackServer server;
    // A status of 100 is provisional, so the 204 after it counts. A status line that breaks off,
    // or a first line that isn't HTTP, gives no status even if a proper one follows.
    const std::vector<std::pair<std::string, std::optional<int>>> cases{
        {"HTTP/1.0 500 Oops\r\n\r\n", 500},
        {"HTTP/1.1 100 Continue\r\n\r\nHTTP/1.1 204 No Content\r\n\r\n", 204},
        {"HTTP/1.1 307 Moved\r\nLocation: " + server.address() + "/b\r\n\r\n", 307},
        {"HTTP/1.1 20", std::nullopt},
        {"Welcome\r\nHTTP/1.1 200 OK\r\n\r\n", std::nullopt},
    };
    for (const auto& [response, status] : cases) {
        server.response = response;
        EXPECT_EQ(post(server.address()), status) << response;
    }
    // One request for each case: following the redirect would have made one more.
    EXPECT_THAT(server.requests, SizeIs(cases.size()));
}

TEST(HttpClient, FailsWhenTheServerIsSilentOrDown) {
    LoopbackServer server;
    server.response.clear();
    // The short limit ends the wait for a server that says nothing.
    EXPECT_EQ(post(server.address(), 100ms), std::nullopt);
    server.shutDown();
    EXPECT_EQ(post(server.address()), std::nullopt);
}

TEST(HttpClient, RefusesUnsafeUrlsWithoutConnecting) {
    HttpClient client;
    // Some hosts merely begin like the loopback address, or have it as the user name before the @.
    // The line break would add a header of its own to the request.
    for (const char* url :
         {"http://example.org/", "http://127.0.0.1.example.org/", "http://127.0.0.1@example.org/",
          "ftp://127.0.0.1/", "http://127.0.0.1/a b", "http://127.0.0.1/a\r\nEvil:1", ""}) {
        bool refused = false;
        client.post(url, [&](std::optional<int> status) { refused = !status; });
        // Read straight after the call, so the refusal must not wait for the event loop.
        EXPECT_TRUE(refused) << url;
    }
}

TEST(HttpClient, SendsNothingToAServerWhoseCertificateIsNotTrusted) {
    const TemporaryFolder folder;
    const QString pem = QString::fromStdString(folder.path() / "server.pem");
    QProcess openssl;
    openssl.start("openssl",
                  {"req", "-x509", "-newkey", "rsa:2048", "-nodes", "-subj", "/CN=test", "-addext",
                   "subjectAltName=IP:127.0.0.1", "-keyout", pem, "-out", pem});
    ASSERT_TRUE(openssl.waitForFinished());
    LoopbackServer server(pem.toStdString());

    EXPECT_EQ(post(server.address() + "/?token=secret"), std::nullopt);
    EXPECT_THAT(server.requests, IsEmpty());

    // The default configuration holds for the whole process, so it is put back at the end for
    // later tests.
    const QSslConfiguration usual = QSslConfiguration::defaultConfiguration();
    QSslConfiguration trusting = usual;
    trusting.setCaCertificates(QSslCertificate::fromPath(pem));
    QSslConfiguration::setDefaultConfiguration(trusting);
    // The same certificate works once it is trusted, which shows that the failure above had no
    // other cause.
    EXPECT_EQ(post(server.address()), 200);
    QSslConfiguration::setDefaultConfiguration(usual);
}

} // namespace
} // namespace quibra
