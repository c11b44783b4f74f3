/*
 * Each POST gets a socket of its own. The URL is checked and turned into the exact bytes of a
 * request, then an Exchange connects, writes them once the connection is ready and reads no more
 * of the answer than its status. The first outcome, be it a status, an error, the time-out or a
 * disconnection, is the one reported. Exchanges are children of a QObject that the client owns, so
 * they end with the client at the latest.
 */
#include "platform/host/desktop/httpClient.hpp"

#include <QHostAddress>
#include <QNetworkProxy>
#include <QRegularExpression>
#include <QSslSocket>
#include <QTimer>
#include <QUrl>
#include <utility>

namespace quibra {
namespace {

struct Request {
    QString host;
    quint16 port = 0;
    bool isSecure = false;
    QByteArray bytes;
};

bool isLoopback(const QString& host) {
    return host == "localhost" || QHostAddress(host).isLoopback();
}

std::optional<Request> requestFor(const std::string& url) {
    // Visible ASCII alone: a blank or a line break could smuggle in a second request.
    static const QRegularExpression form(
        R"(\A(?=[!-~]+\z)(https?://([^/?#@]+))([/?][^#]*)?(#|\z))");
    // The captures are the scheme with the authority, the authority alone, and the path with the
    // query; a fragment is dropped. Without a match they are empty, which leaves an invalid origin
    // that is refused below.
    const QRegularExpressionMatch parts = form.match(QString::fromStdString(url));
    const QUrl origin(parts.captured(1), QUrl::StrictMode);
    const bool isSecure = origin.scheme() == "https";
    if (!origin.isValid() || !(isSecure || isLoopback(origin.host())))
        return std::nullopt;

    // An empty target becomes "/", and "?a=1" becomes "/?a=1".
    QString target = parts.captured(3);
    if (!target.startsWith('/'))
        target.prepend('/');
    const QString head = "POST " + target + " HTTP/1.1\r\nHost: " + parts.captured(2) +
                         "\r\nContent-Length: 0\r\nConnection: close\r\n\r\n";
    return Request{origin.host(), static_cast<quint16>(origin.port(isSecure ? 443 : 80)), isSecure,
                   head.toLatin1()};
}

// One request and its response. It deletes itself when the connection is over.
class Exchange : public QObject {
public:
    Exchange(QObject& parent, HttpClient::Done done) : QObject(&parent), done_(std::move(done)) {}

    void start(const Request& request, Duration timeout) {
        // Limits the whole exchange; data that arrives doesn't extend it.
        QTimer::singleShot(qRound(timeout.count()), this, [this] { finish(); });
        connect(&socket_, &QSslSocket::readyRead, this, [this] { readStatus(); });
        connect(&socket_, &QSslSocket::errorOccurred, this, [this] { finish(); });
        connect(&socket_, &QSslSocket::disconnected, this, [this] { finish(); });
        // The bytes are copied, since the request is gone by the time the connection stands.
        const auto send = [this, bytes = request.bytes] { socket_.write(bytes); };
        if (isLoopback(request.host))
            socket_.setProxy(QNetworkProxy::NoProxy);
        if (request.isSecure) {
            // Waits for the handshake rather than the bare connection, so nothing is written
            // before encryption is up.
            connect(&socket_, &QSslSocket::encrypted, this, send);
            socket_.setPeerVerifyMode(QSslSocket::VerifyPeer);
            socket_.connectToHostEncrypted(request.host, request.port);
        } else {
            connect(&socket_, &QSslSocket::connected, this, send);
            socket_.connectToHost(request.host, request.port);
        }
    }

    // The socket is destroyed after this body and may still signal a disconnection, which must not
    // reach a half-destroyed exchange.
    ~Exchange() override { socket_.disconnect(this); }

private:
    void readStatus() {
        // The final status line, after any interim (1xx) responses.
        static const QRegularExpression statusLine(
            R"(\A(?:HTTP/1\.\d 1\d\d.*?\r?\n\r?\n)*HTTP/1\.\d ([2-5]\d\d)\s)",
            QRegularExpression::DotMatchesEverythingOption);
        constexpr qsizetype longestHead = 16 << 10;
        // The status line may come in pieces, so the text is gathered and matched again from its
        // start; what exceeds 16384 characters is dropped.
        response_ = (response_ + QString::fromLatin1(socket_.readAll())).left(longestHead);
        if (const auto match = statusLine.match(response_); match.hasMatch())
            report(match.captured(1).toInt());
    }

    // May run more than once, as after an error and then a disconnection; report() passes on the
    // first outcome alone.
    void finish() {
        report(std::nullopt);
        deleteLater();
    }

    void report(std::optional<int> status) {
        // Emptied before the call, so that a report made during the callback finds nothing to
        // call.
        if (done_)
            std::exchange(done_, nullptr)(status);
    }

    HttpClient::Done done_;
    QString response_;
    QSslSocket socket_;
};

} // namespace

HttpClient::HttpClient(Duration timeout)
    : timeout_(timeout), requests_(std::make_unique<QObject>()) {}

HttpClient::~HttpClient() = default;

// A refused URL is reported before this returns.
void HttpClient::post(const std::string& url, Done done) {
    if (const std::optional<Request> request = requestFor(url))
        (new Exchange(*requests_, std::move(done)))->start(*request, timeout_);
    else
        done(std::nullopt);
}

} // namespace quibra
