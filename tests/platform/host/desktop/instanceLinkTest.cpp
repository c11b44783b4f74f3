/*
 * Lets several InstanceLink objects in one process play separate launches of the app. The first
 * link on a data folder owns it and listens on a socket; a later one finds it taken and hands over
 * a file, or just the wish to come to the front. The first then emits signals, which the fixture
 * counts and collects. Since both ends share one thread, nothing arrives until the event loop
 * runs, so the tests wait after sending.
 */
#include "platform/host/desktop/instanceLink.hpp"

#include "driver/temporaryFolder.hpp"
#include "platform/host/desktop/desktopHost.hpp"

#include <QLocalSocket>
#include <QTest>
#include <gmock/gmock.h>

#include <sys/stat.h>

namespace quibra {
namespace {

using testing::ElementsAre;
using testing::IsEmpty;

// The links of processes that are all played by this one.
class InstanceLinkTest : public testing::Test {
protected:
    InstanceLinkTest() {
        first.frontWanted.connect(listening, [this] { ++frontCalls; });
        first.fileHanded.connect(listening, [this](const Path& file) { handed.push_back(file); });
        files.write(model, "mine");
    }

    // Sends bytes as a process of this user might, and closes.
    void send(const std::string& bytes) {
        QLocalSocket socket;
        socket.connectToServer(QString::fromStdString(first.socketPath().value().native()));
        ASSERT_TRUE(socket.waitForConnected());
        // The size is passed along so that zero bytes within a message are sent too.
        socket.write(bytes.data(), static_cast<qint64>(bytes.size()));
        socket.disconnectFromServer();
        // The close may be complete already, and then there is nothing left to wait for.
        if (socket.state() != QLocalSocket::UnconnectedState)
            socket.waitForDisconnected();
    }

    bool awaitHanded(std::size_t count) {
        // Asks for the exact count, so one file too many makes the wait fail as well.
        return QTest::qWaitFor([&] { return handed.size() == count; });
    }

    TemporaryFolder sockets;
    TemporaryFolder data;
    TemporaryFolder home;
    // A member so that it is initialised before the link below, which needs the folder ready. The
    // constructor's body would run too late.
    const bool isPrepared = DesktopHost::prepare(data.path()) && DesktopHost::prepare(home.path());
    FileSystem files;
    const Path model = home.path() / "a b.qbr";
    const Scope listening;
    InstanceLink first{data.path(), privateSocketFolder(sockets.path())};
    int frontCalls = 0;
    std::vector<Path> handed;
};

TEST_F(InstanceLinkTest, ALaterProcessOnTheSameFolderHandsOverToTheFirst) {
    EXPECT_FALSE(first.isTaken());
    const InstanceLink other(home.path(), privateSocketFolder(sockets.path()));
    EXPECT_FALSE(other.isTaken());

    // Another spelling of the same folder must lead to the same owner.
    const InstanceLink later(data.path() / "Documents/..", privateSocketFolder(sockets.path()));
    ASSERT_TRUE(later.isTaken());
    EXPECT_TRUE(later.handOver(model));
    ASSERT_TRUE(awaitHanded(1));
    EXPECT_TRUE(later.handOver(std::nullopt));
    // Two calls, as handing over a file also asks for the front.
    EXPECT_TRUE(QTest::qWaitFor([&] { return frontCalls == 2; }));
    EXPECT_THAT(handed, ElementsAre(model));
    EXPECT_EQ(files.read(model), "mine");
}

// As when the home folder is shared by two machines, or one launch has no runtime folder.
TEST_F(InstanceLinkTest, ALaterProcessFindsTheFirstWhereverItsOwnSocketsLie) {
    const TemporaryFolder elsewhere;
    for (const std::optional<Path>& socketFolder :
         {privateSocketFolder(elsewhere.path()), std::optional<Path>()}) {
        const InstanceLink later(data.path(), socketFolder);
        ASSERT_TRUE(later.isTaken());
        // The two links have just the data folder in common, so that is where the later one learns
        // of the first one's socket.
        EXPECT_EQ(later.socketPath(), first.socketPath());
        EXPECT_TRUE(later.handOver(model));
    }
    ASSERT_TRUE(awaitHanded(2));
}

TEST_F(InstanceLinkTest, ActsOnNothingButAWholeMessageThatNamesAReadableRegularFile) {
    // Opening a pipe to read it would block until somebody writes, so it must be told apart from a
    // regular file beforehand.
    ASSERT_EQ(mkfifo((home.path() / "pipe.qbr").c_str(), 0600), 0);
    const std::string path = model.native();
    // In turn: a relative path, a folder, a name with no file, the pipe, a zero byte at the end,
    // an overlong path, a wrong command in capitals, a word that merely begins with "show", and
    // nothing at all.
    for (const std::string& bytes : std::vector<std::string>{
             "open a b.qbr", "open " + home.path().native(), "open " + path + "x",
             "open " + (home.path() / "pipe.qbr").native(), "open " + path + std::string(1, '\0'),
             // A path too long to be read, though it names the file.
             "open " + std::string(5000, '/') + path.substr(1), "OPEN " + path, "shows", ""})
        send(bytes);
    // A proper message after the bad ones shows that the link still listens.
    send("open " + path);
    ASSERT_TRUE(awaitHanded(1));
    // Lets events that are still pending run, so that a file handed over late would be noticed.
    QTest::qWait(0);
    EXPECT_THAT(handed, ElementsAre(model));
    EXPECT_EQ(frontCalls, 1);
}

TEST_F(InstanceLinkTest, TheNextProcessTakesOverTheSocketThatACrashLeft) {
    std::optional<Path> socket;
    {
        const InstanceLink crashed(home.path(), privateSocketFolder(sockets.path()));
        socket = crashed.socketPath();
    }
    // The link above has gone, and a plain file now lies where its socket was. The next link has
    // to replace it to be able to listen.
    ASSERT_TRUE(files.write(socket.value(), "left behind"));
    InstanceLink next(home.path(), privateSocketFolder(sockets.path()));
    EXPECT_FALSE(next.isTaken());
    bool isInFront = false;
    next.frontWanted.connect(listening, [&] { isInFront = true; });
    // This link is a temporary that is destroyed before the loop runs, so the message must arrive
    // without its sender.
    EXPECT_TRUE(InstanceLink(home.path(), privateSocketFolder(sockets.path())).handOver({}));
    EXPECT_TRUE(QTest::qWaitFor([&] { return isInFront; }));
}

TEST_F(InstanceLinkTest, NeedsAFolderThatOnlyThisUserCanReach) {
    const TemporaryFolder parent;
    const Path folder = privateSocketFolder(parent.path()).value();
    // The mask keeps the permission bits and drops the rest, such as set-group-ID, which a folder
    // can inherit.
    EXPECT_EQ(status(folder).permissions() & std::filesystem::perms::all,
              std::filesystem::perms::owner_all);
    // Mode 0750 lets the group in, which is enough to refuse the folder.
    chmod(folder.c_str(), 0750);
    EXPECT_EQ(privateSocketFolder(parent.path()), std::nullopt);
    std::filesystem::remove(folder);
    // The target would pass by itself, but a link in the folder's place is refused.
    std::filesystem::create_directory_symlink(privateSocketFolder(home.path()).value(), folder);
    EXPECT_EQ(privateSocketFolder(parent.path()), std::nullopt);

    // Without a private folder the first process has the folder all the same, but can't be
    // reached: a later one leaves.
    const InstanceLink alone(home.path(), std::nullopt);
    EXPECT_FALSE(alone.isTaken());
    EXPECT_FALSE(alone.handOver(model));
    const InstanceLink later(home.path(), privateSocketFolder(sockets.path()));
    EXPECT_TRUE(later.isTaken());
    EXPECT_FALSE(later.handOver(model));
    EXPECT_THAT(handed, IsEmpty());
}

} // namespace
} // namespace quibra
