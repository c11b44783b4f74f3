/*
 * Exercises a FileSystem on real files in a temporary folder that is new for each test. The tests
 * write, create or remove and then compare bytes, modes and names(), where a leftover draft would
 * show up as an extra name. Failures are provoked by the system's own means: a size limit on the
 * process, impossible names, links, a pipe and a device.
 */
#include "platform/host/fileSystem.hpp"

#include "driver/temporaryFolder.hpp"

#include <gmock/gmock.h>

#include <csignal>
#include <sys/resource.h>
#include <sys/stat.h>

namespace quibra {
namespace {

using testing::ElementsAre;

// While it lives, no file of this process can grow beyond a size.
class FullDisk {
public:
    explicit FullDisk(rlim_t bytes) {
        getrlimit(RLIMIT_FSIZE, &oldLimit_);
        // Only the soft limit drops. The hard limit stays, since an ordinary process that lowered
        // it could not raise it again in the destructor.
        const rlimit limit{bytes, oldLimit_.rlim_max};
        setrlimit(RLIMIT_FSIZE, &limit);
    }
    ~FullDisk() {
        setrlimit(RLIMIT_FSIZE, &oldLimit_);
        std::signal(SIGXFSZ, oldHandler_);
    }

private:
    rlimit oldLimit_{};
    // By default SIGXFSZ ends the process; while it is ignored, a write past the limit fails with
    // an error instead. This initializer runs before the constructor's body sets the limit, and
    // the destructor lifts the limit before it restores the handler, so the lower limit holds only
    // while the signal is ignored.
    void (*oldHandler_)(int) = std::signal(SIGXFSZ, SIG_IGN);
};

class Files : public testing::Test {
protected:
    std::vector<std::string> names() const {
        std::vector<std::string> listed;
        for (const auto& entry : files.list(folder))
            listed.push_back(entry.name);
        return listed;
    }

    // Must stay ahead of folder and model, which are initialised from it in the order of
    // declaration.
    TemporaryFolder temporary;
    const Path folder = temporary.path();
    const Path model = folder / "a.qbr";
    FileSystem files;
};

TEST_F(Files, AreReplacedWholeUnderEvenTheLongestName) {
    // 251 + 4 makes 255 bytes, the longest name that common file systems take, so a draft could
    // not be named by adding to it.
    const std::string name = std::string(251, 'n') + ".qbr";
    const std::string bytes = std::string(200'000, '\0') + "end";
    constexpr auto ownerOnly = std::filesystem::perms{0600};
    ASSERT_TRUE(files.write(folder / name, "old"));
    permissions(folder / name, ownerOnly);
    ASSERT_TRUE(files.write(folder / name, bytes));
    EXPECT_EQ(files.read(folder / name), bytes);
    EXPECT_EQ(status(folder / name).permissions(), ownerOnly);
    EXPECT_THAT(names(), ElementsAre(name));
}

// The link is replaced; what it led to keeps its mode and its bytes.
TEST_F(Files, AFileThatReplacesALinkGetsTheModeOfANewFile) {
    ASSERT_TRUE(files.write(folder / "new.json", "new"));
    for (const Path& target : {Path("/dev/zero"), folder / "target"}) {
        files.write(folder / "target", "target");
        permissions(folder / "target", std::filesystem::perms{0666});
        // create_symlink fails where something exists, so the second round first clears the file
        // that the first one wrote. In the first round there is nothing to remove, which is no
        // error.
        std::filesystem::remove(model);
        std::filesystem::create_symlink(target, model);
        ASSERT_TRUE(files.write(model, "mine"));
        EXPECT_FALSE(is_symlink(symlink_status(model)));
        EXPECT_EQ(status(model).permissions(), status(folder / "new.json").permissions());
        EXPECT_EQ(files.read(folder / "target"), "target");
    }
}

TEST_F(Files, ADiskThatFillsInMidWriteLeavesTheOldFileAndNoLitter) {
    files.write(model, "old");
    const std::string large(5000, 'x');
    const bool anySucceeded = [&] {
        // Lives only inside the lambda, so that the limit is lifted before the expectations run
        // and may write output of their own.
        const FullDisk full(1000);
        return files.write(model, large) || files.create(folder / "b.qbr", large);
    }();
    EXPECT_FALSE(anySucceeded);
    EXPECT_EQ(files.read(model), "old");
    EXPECT_THAT(names(), ElementsAre("a.qbr"));
}

TEST_F(Files, ImpossibleTargetsAreRefusedWithoutATrace) {
    create_directory(folder / "dir");
    // In turn: a folder, a file in a folder that does not exist, a name one byte over 255, and a
    // name with a zero byte, whose length of 3 is spelled out because it would otherwise end at
    // "a".
    for (const std::string& name : {std::string("dir"), std::string("missing/a"),
                                    std::string(256, 'n'), std::string("a\0b", 3)}) {
        EXPECT_FALSE(files.write(folder / name, "x")) << name;
        EXPECT_FALSE(files.create(folder / name, "x")) << name;
        EXPECT_FALSE(files.remove(folder / name)) << name;
    }
    EXPECT_THAT(names(), ElementsAre("dir"));
}

TEST_F(Files, CreatingNeverReplaces) {
    EXPECT_TRUE(files.create(model, "first"));
    EXPECT_FALSE(files.create(model, "second"));
    EXPECT_EQ(files.createUnderFreeName(folder, "a.qbr", "third"), "a 2.qbr");
    EXPECT_EQ(files.createUnderFreeName(folder, "a.qbr", "fourth"), "a 3.qbr");
    EXPECT_EQ(files.read(model), "first");
    EXPECT_THAT(names(), ElementsAre("a 2.qbr", "a 3.qbr", "a.qbr"));
}

TEST_F(Files, WhatIsTooLargeToReadIsNotWrittenEither) {
    files.write(model, "old");
    EXPECT_FALSE(files.write(model, std::string(FileSystem::largestFile + 1, 'x')));
    EXPECT_EQ(files.read(model), "old");
    resize_file(model, FileSystem::largestFile + 1);
    EXPECT_FALSE(files.read(model).has_value());
}

TEST_F(Files, SweepingTakesOnlyTheDraftsOfDeadProcesses) {
    // No process can have this number, and process 1 always lives.
    for (const char* name : {".draft-99999999-0", ".draft-99999999-0.qbr", ".draft-1-0", "a.qbr"})
        files.write(folder / name, "x");
    // The second name holds a dead process's number too, but its ending keeps it from being swept.
    files.sweepDrafts(folder);
    EXPECT_THAT(names(), ElementsAre(".draft-1-0", ".draft-99999999-0.qbr", "a.qbr"));
}

TEST_F(Files, AWayConfinedToAFolderLeavesItNeitherByDotsNorByALinkNorAsAnAbsolutePath) {
    const TemporaryFolder outside;
    create_directory(folder / "sub");
    create_directory_symlink(outside.path(), folder / "away");
    create_symlink(outside.path() / "secret.qbr", folder / "link.qbr");
    files.write(outside.path() / "secret.qbr", "secret");
    // The confined ways come back normalised although their files do not exist yet. Appending an
    // absolute path to a folder with / would replace the folder, and the last way hides its dots
    // behind a zero byte.
    const std::vector<std::pair<std::string, std::optional<Path>>> ways{
        {"a.qbr", folder / "a.qbr"},
        {"sub/../sub/b.qbr", folder / "sub/b.qbr"},
        {"new/../a.qbr", std::nullopt}, // no such folder to pass through
        {"../a.qbr", std::nullopt},
        {"sub/../../a.qbr", std::nullopt},
        {"away/secret.qbr", std::nullopt},
        {"link.qbr", std::nullopt},
        {outside.path() / "secret.qbr", std::nullopt},
        {std::string("a.qbr\0/../../x", 14), std::nullopt},
    };
    for (const auto& [way, confined] : ways)
        EXPECT_EQ(files.confined(folder, way), confined) << way;
    EXPECT_EQ(files.confined(outside.path() / "missing", "a.qbr"), std::nullopt);

    EXPECT_TRUE(files.isFolder(folder / "sub"));
    EXPECT_TRUE(files.isFolder(folder / "away"));
    EXPECT_FALSE(files.isFolder(folder / "link.qbr"));
    EXPECT_FALSE(files.isFolder(folder / "missing"));
}

TEST_F(Files, OnlyRegularFilesAreRead) {
    // Opening a pipe to read waits for a writer by default, and /dev/zero never ends, so a read
    // that did not check the kind of file would hang here. The model was not created in this test.
    ASSERT_EQ(mkfifo((folder / "pipe").c_str(), 0600), 0);
    for (const Path& path : {folder, folder / "pipe", model, Path("/dev/zero")})
        EXPECT_EQ(files.read(path), std::nullopt) << path;
    EXPECT_TRUE(files.list(folder / "missing").empty());
}

} // namespace
} // namespace quibra
