/*
 * Answers HTTP requests out of Qt's signals: a new connection, and each arrival of data on it,
 * leads to serve, which logs the request once its head is complete and sends the response that is
 * set at that moment. An answer ends its connection, so a client needs a new one for its next
 * request.
 */
#include "support/loopbackServer.hpp"

#include <QCoreApplication>
#include <QDeadlineTimer>
#include <QSslKey>
#include <QSslServer>
#include <QThread>

namespace quibra {
namespace {

std::unique_ptr<QTcpServer> makeSecureServer(const Path& identity) {
    const auto pem = QByteArray::fromStdString(FileSystem().read(identity).value());
    QSslConfiguration configuration = QSslConfiguration::defaultConfiguration();
    configuration.setLocalCertificate(QSslCertificate(pem));
    configuration.setPrivateKey(QSslKey(pem, QSsl::Rsa));
    configuration.setPeerVerifyMode(QSslSocket::VerifyNone);
    auto server = std::make_unique<QSslServer>();
    server->setSslConfiguration(configuration);
    return server;
}

void serve(QTcpSocket& socket, LoopbackServer& server) {
    // Peeking leaves an incomplete head in the buffer, to be looked at again when more arrives.
    if (!socket.peek(socket.bytesAvailable()).contains("\r\n\r\n"))
        return;
    server.requests.push_back(socket.readAll().toStdString());
    if (!server.response.empty()) {
        socket.write(QByteArray::fromStdString(server.response));
        // Closes only after the answer has been written out.
        socket.disconnectFromHost();
    }
}

} // namespace

bool processEventsUntil(const std::function<bool()>& condition) {
    const QDeadlineTimer deadline(std::chrono::seconds(20));
    while (!condition()) {
        if (deadline.hasExpired())
            return false;
        QCoreApplication::processEvents();
        QThread::msleep(1);
    }
    return true;
}

struct LoopbackServer::State {
    std::unique_ptr<QTcpServer> server;
    std::string address;
};

LoopbackServer::LoopbackServer(const Path& identity) : state_(std::make_unique<State>()) {
    answerWith(200);
    state_->server = identity.empty() ? std::make_unique<QTcpServer>() : makeSecureServer(identity);
    QTcpServer& server = *state_->server;
    // With no port given, the system picks a free one, so the address can be put together only
    // after this.
    server.listen(QHostAddress::LocalHost);
    state_->address = std::string(identity.empty() ? "http" : "https") +
                      "://127.0.0.1:" + std::to_string(server.serverPort());
    QObject::connect(&server, &QTcpServer::pendingConnectionAvailable, [this, &server] {
        QTcpSocket* socket = server.nextPendingConnection();
        QObject::connect(socket, &QTcpSocket::readyRead, [this, socket] { serve(*socket, *this); });
        // The request may have come before readyRead was connected, and no signal would tell of
        // it. It can't be logged twice, since readAll takes it out of the buffer.
        serve(*socket, *this);
    });
}

LoopbackServer::~LoopbackServer() = default;

std::string LoopbackServer::address() const {
    return state_->address;
}

void LoopbackServer::answerWith(int status) {
    response = "HTTP/1.1 " + std::to_string(status) + " Answer\r\nContent-Length: 2\r\n\r\n{}";
}

void LoopbackServer::shutDown() {
    state_->server->close();
}

} // namespace quibra
