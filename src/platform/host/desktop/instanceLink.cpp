#include "platform/host/desktop/instanceLink.hpp"

#include "platform/host/desktop/desktopHost.hpp"

#include <QCryptographicHash>
#include <QLocalServer>
#include <QLocalSocket>
#include <array>
#include <cerrno>
#include <climits>
#include <cstdlib>
#include <fcntl.h>
#include <sys/file.h>
#include <sys/socket.h>
#include <sys/stat.h>
#include <thread>
#include <unistd.h>

namespace quibra {
namespace {

constexpr std::string_view showCommand = "show";
constexpr std::string_view openCommand = "open ";
// The command and a path as long as the system allows one. Nothing longer is read.
constexpr qint64 longestMessage = openCommand.size() + PATH_MAX;
// The process that has the folder takes a moment between claiming it and listening.
constexpr int connectAttempts = 50;
constexpr auto betweenAttempts = std::chrono::milliseconds(100);
constexpr int answerMs = 5000;
// Within the data folder. It holds the way to the socket of the process that has the folder.
constexpr std::string_view lockName = "Support/instance.lock";

bool isPrivate(const Path& folder) {
    struct stat status {};
    return ::lstat(folder.c_str(), &status) == 0 && S_ISDIR(status.st_mode) &&
           status.st_uid == ::geteuid() && (status.st_mode & (S_IRWXG | S_IRWXO)) == 0;
}

// The same for every name of one folder.
std::string keyOf(const Path& dataFolder) {
    std::error_code error;
    Path folder =
        std::filesystem::weakly_canonical(std::filesystem::absolute(dataFolder, error), error);
    if (!folder.has_filename()) // as "folder/" is
        folder = folder.parent_path();
    const QByteArray hash = QCryptographicHash::hash(QByteArray::fromStdString(folder.native()),
                                                     QCryptographicHash::Sha256);
    return hash.toHex().left(32).toStdString();
}

// The folder's mode keeps others out already; this also holds where a system ignores it.
bool isFromThisUser(const QLocalSocket& socket) {
    ucred peer{};
    socklen_t size = sizeof peer;
    return ::getsockopt(static_cast<int>(socket.socketDescriptor()), SOL_SOCKET, SO_PEERCRED, &peer,
                        &size) == 0 &&
           peer.uid == ::geteuid();
}

// Nothing for a message that is not understood; an empty path asks for the front.
std::optional<Path> fileAskedFor(const QByteArray& message) {
    if (message == showCommand.data())
        return Path();
    if (!message.startsWith(openCommand.data()) || message.contains('\0'))
        return std::nullopt;
    const Path file = message.mid(openCommand.size()).toStdString();
    return file.is_absolute() && DesktopHost::canHandOver(file) ? std::optional(file)
                                                                : std::nullopt;
}

} // namespace

std::optional<Path> privateSocketFolder(const Path& parent) {
    const Path folder = parent / ("quibra-" + std::to_string(::geteuid()));
    ::mkdir(folder.c_str(), S_IRWXU);
    return isPrivate(folder) ? std::optional(folder) : std::nullopt;
}

std::optional<Path> privateSocketFolder() {
    const char* runtime = std::getenv("XDG_RUNTIME_DIR");
    if (runtime && Path(runtime).is_absolute())
        return privateSocketFolder(Path(runtime));
    std::error_code error;
    const Path temporary = std::filesystem::temp_directory_path(error);
    return privateSocketFolder(error ? Path("/tmp") : temporary);
}

class InstanceLink::Listener {
public:
    Listener(InstanceLink& link, const Path& socketPath) : link_(link) {
        const QString name = QString::fromStdString(socketPath.native());
        // Whatever lies there was left by a process that died, since the lock was free.
        QLocalServer::removeServer(name);
        server_.setSocketOptions(QLocalServer::UserAccessOption);
        server_.listen(name);
        QObject::connect(&server_, &QLocalServer::newConnection, [this] { accept(); });
    }

private:
    void accept() {
        while (QLocalSocket* socket = server_.nextPendingConnection()) {
            if (!isFromThisUser(*socket)) {
                socket->abort();
                socket->deleteLater();
                continue;
            }
            socket->setReadBufferSize(longestMessage + 1);
            QObject::connect(socket, &QLocalSocket::readyRead, [socket] {
                if (socket->bytesAvailable() > longestMessage) {
                    socket->disconnect();
                    socket->abort();
                    socket->deleteLater();
                }
            });
            QObject::connect(socket, &QLocalSocket::disconnected, [this, socket] {
                take(socket->readAll());
                socket->deleteLater();
            });
        }
    }

    void take(const QByteArray& message) {
        const std::optional<Path> file = fileAskedFor(message);
        if (!file)
            return;
        link_.frontWanted.emit();
        if (!file->empty())
            link_.fileHanded.emit(*file);
    }

    InstanceLink& link_;
    QLocalServer server_; // the parent of its connections
};

InstanceLink::InstanceLink(const Path& dataFolder, const std::optional<Path>& socketFolder) {
    // The lock lies in the folder itself, so that every process on it meets the lock, whatever
    // machine it runs on and wherever its own sockets lie. It ends with its process, however that
    // ends.
    lock_ = ::open((dataFolder / lockName).c_str(), O_RDWR | O_CREAT | O_CLOEXEC, 0600);
    if (lock_ < 0)
        return;
    if (::flock(lock_, LOCK_EX | LOCK_NB) != 0) {
        isTaken_ = errno == EWOULDBLOCK; // or else a file system without locks
        return;
    }
    // Where the last process on the folder listened means nothing now.
    if (::ftruncate(lock_, 0) != 0)
        return;
    if (socketFolder) {
        socketPath_ = *socketFolder / keyOf(dataFolder);
        listener_ = std::make_unique<Listener>(*this, *socketPath_);
    }
    // Only once it listens, so that a later process that finds the way finds an answer. An empty
    // way tells that there is none.
    const std::string way = socketPath_.value_or(Path()).native() + '\n';
    if (::pwrite(lock_, way.data(), way.size(), 0) != static_cast<ssize_t>(way.size()))
        socketPath_.reset();
}

InstanceLink::~InstanceLink() {
    listener_.reset();
    if (lock_ >= 0)
        ::close(lock_);
}

bool InstanceLink::isTaken() const {
    return isTaken_;
}

std::optional<Path> InstanceLink::socketPath() const {
    if (!isTaken_)
        return socketPath_;
    const std::optional<Path> way = wayInLock();
    return way && !way->empty() ? way : std::nullopt;
}

std::optional<Path> InstanceLink::wayInLock() const {
    std::array<char, PATH_MAX + 1> way{};
    const ssize_t size = ::pread(lock_, way.data(), way.size(), 0);
    // A process that has just taken the folder may not have written the whole way yet.
    if (size < 1 || way.at(size - 1) != '\n')
        return std::nullopt;
    return Path(std::string(way.data(), size - 1));
}

bool InstanceLink::handOver(const std::optional<Path>& file) const {
    if (!isTaken())
        return false;
    std::error_code error;
    const std::string message =
        file ? std::string(openCommand) + std::filesystem::absolute(*file, error).native()
             : std::string(showCommand);
    if (error)
        return false;
    QLocalSocket socket;
    for (int attempt = 0; attempt < connectAttempts; ++attempt) {
        if (const std::optional<Path> way = wayInLock()) {
            if (way->empty())
                return false; // it listens nowhere
            socket.connectToServer(QString::fromStdString(way->native()));
            if (socket.waitForConnected(answerMs))
                break;
        }
        std::this_thread::sleep_for(betweenAttempts);
    }
    if (socket.state() != QLocalSocket::ConnectedState)
        return false;
    socket.write(message.data(), static_cast<qint64>(message.size()));
    socket.disconnectFromServer();
    return socket.state() == QLocalSocket::UnconnectedState || socket.waitForDisconnected(answerMs);
}

} // namespace quibra
