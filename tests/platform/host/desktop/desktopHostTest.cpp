/*
 * Plays the phone systems' side of file exchange with two DesktopHost objects, one for iOS and one
 * for Android, that share a data folder. Files go in by handOver or launchWith and come out
 * through the share sheet or shareFiles. The iOS host copies a file into the Inbox at once,
 * whereas the Android host gives out a URL whose content is copied on request. Recorded dialogs
 * supply the user's choices and keep the alerts, and the tests then compare the files on disk.
 */
#include "platform/host/desktop/desktopHost.hpp"

#include "driver/temporaryFolder.hpp"
#include "platform/core/urls.hpp"
#include "support/recordingDialogs.hpp"

#include <gmock/gmock.h>

namespace quibra {
namespace {

using testing::IsEmpty;
using testing::SizeIs;

class DesktopHostTest : public testing::Test {
protected:
    // Runs after the members are built, so both hosts already exist when the folder is prepared.
    DesktopHostTest() { DesktopHost::prepare(data.path()); }

    Path write(const Path& file, std::string_view bytes) {
        files.write(file, bytes);
        return file;
    }

    // The answer to a request, which must not come before the runtime fetches it.
    template <class Result>
    Result answerTo(const std::function<void(Reply<Result>)>& request) {
        // Owns the reply and so has to live until the answers have run.
        const Scope owner;
        std::optional<Result> result;
        // Result may itself be optional. emplace fills the outer optional even when the answer is
        // nullopt, which keeps "failed" apart from "no answer yet".
        request({owner, [&](Result answer) { result.emplace(answer); }});
        EXPECT_FALSE(result.has_value());
        // Runs android's answers, so the request has to go to that host.
        for (const auto& answer : android.takeAnswers())
            answer();
        // Throws, and so fails the test, if no answer came.
        return result.value();
    }

    std::optional<std::string> copy(const std::string& url) {
        return answerTo<std::optional<std::string>>(
            [&](auto reply) { android.copyContent(url, documents, reply); });
    }

    bool share(const std::vector<Path>& shared) {
        return answerTo<bool>([&](auto reply) { android.shareFiles({.files = shared}, reply); });
    }

    TemporaryFolder data;
    TemporaryFolder home;
    FileSystem files;
    RecordingDialogs dialogs;
    DesktopHost ios{data.path(), Os::Ios, dialogs};
    DesktopHost android{data.path(), Os::Android, dialogs};
    // Asks ios, so it must be declared after it. The folder serves android too, as both hosts have
    // the same data folder.
    Path documents = ios.documentsFolder();
};

TEST_F(DesktopHostTest, RefusesADataFolderThatCannotBeMade) {
    EXPECT_TRUE(DesktopHost::prepare(home.path() / "new/nested"));
    // A plain file already has the name, so no folder can be made there.
    EXPECT_FALSE(DesktopHost::prepare(write(home.path() / "file", "")));
}

// As when a folder on the way gives an I/O error between the check of the folder and the start.
TEST_F(DesktopHostTest, StartsWhereAFolderOnTheWayCannotBeLookedAt) {
    // A link to itself can't be resolved, and a name of 5000 letters is longer than file systems
    // allow. Looking at either path gives an error rather than "not found", and the constructor
    // must not throw on it.
    std::filesystem::create_symlink("loop", home.path() / "loop");
    for (const Path& folder : {home.path() / "loop/data", home.path() / std::string(5000, 'a')}) {
        const DesktopHost host(folder, Os::Android, dialogs);
        EXPECT_EQ(host.documentsFolder(), folder / "Documents");
        EXPECT_EQ(host.supportFolder(), folder / "Support");
    }
}

TEST_F(DesktopHostTest, PlaysTheSameSystemOnEveryMachine) {
    for (const auto& [host, system] :
         {std::pair<DesktopHost&, std::string>{ios, "ios 18.6"}, {android, "android 15"}}) {
        const SystemInfo& info = host.systemInfo();
        EXPECT_EQ(info.runEnvironment(), "simulator");
        EXPECT_EQ(std::string(info.osString()) + " " + info.osVersion, system);
    }
}

TEST_F(DesktopHostTest, HandsIosACopyInTheInbox) {
    const std::string inbox = "file://" + (documents / "Inbox").string();
    const Path own = write(home.path() / "My model #1.qbr", "mine");
    ios.launchWith(own);
    // The blank and the # are escaped in the URL, while the file keeps its plain name.
    EXPECT_EQ(ios.launchUrl(), inbox + "/My%20model%20%231.qbr");
    EXPECT_EQ(files.read(documents / "Inbox/My model #1.qbr"), "mine");
    EXPECT_EQ(files.read(own), "mine");

    // The app deletes what it is handed, so even a file of the inbox is copied.
    EXPECT_EQ(ios.handOver(documents / "Inbox/My model #1.qbr"),
              inbox + "/My%20model%20%231%202.qbr");

    // The name itself contains "%20". Its % has to be escaped, so that decoding once gives the
    // name back and not "a b.qbr".
    const std::string url = ios.handOver(write(home.path() / "a%20b.qbr", "escaped")).value();
    EXPECT_EQ(files.read(urlDecodeSimple(url).substr(std::string_view("file://").size())),
              "escaped");
}

TEST_F(DesktopHostTest, LeavesNeitherACrashsDraftNorARefusedCopyBehind) {
    write(documents / ".draft-99999999-0", "half a mod");
    DesktopHost(data.path(), Os::Ios, dialogs).launchWith(write(home.path() / "notes.txt", "mine"));
    // The one entry left is the Inbox, so the draft has gone.
    EXPECT_THAT(files.list(documents), SizeIs(1));
    // A file that is no model is not kept in the Inbox, and the user's own stays where it was.
    EXPECT_TRUE(is_empty(documents / "Inbox"));
    EXPECT_EQ(files.read(home.path() / "notes.txt"), "mine");
}

TEST_F(DesktopHostTest, CopiesContentForAndroidUnderAFreeName) {
    const Path own = write(home.path() / "Öl 50%20.qbr", "mine");
    write(documents / "Öl 50%20.qbr", "older");
    const std::string url = android.handOver(own).value();
    // The older document keeps its name, and the copy gets the first free number, 2.
    EXPECT_EQ(copy(url), "Öl 50%20 2.qbr");
    EXPECT_EQ(files.read(documents / "Öl 50%20 2.qbr"), "mine");
    EXPECT_EQ(files.read(documents / "Öl 50%20.qbr"), "older");

    // The URL stands for the file and not for a copy of it: once the file has gone, there is
    // nothing to fetch.
    EXPECT_TRUE(files.remove(own));
    EXPECT_EQ(copy(url), std::nullopt);
}

TEST_F(DesktopHostTest, TellsTheUserOfAFileThatCannotBeHandedOver) {
    // Three refusals with an alert for each: a path without a file, a folder, and an Inbox that is
    // a link to some other folder.
    EXPECT_EQ(ios.handOver(home.path() / "missing.qbr"), std::nullopt);
    EXPECT_EQ(android.handOver(home.path()), std::nullopt);
    create_directory_symlink(home.path(), documents / "Inbox");
    EXPECT_EQ(ios.handOver(write(home.path() / "a.qbr", "mine")), std::nullopt);
    EXPECT_THAT(dialogs.alerts, SizeIs(3));
}

TEST_F(DesktopHostTest, ShareSheetSavesACopyOfADocumentAndOfNothingElse) {
    const auto urlOf = [](const Path& file) { return urlEncodeSimple("file://" + file.string()); };
    const std::string url = urlOf(write(documents / "a %20 #.qbr", "model"));
    // One file from outside the documents is enough to refuse the whole request.
    EXPECT_FALSE(ios.canShowShareSheet({url, urlOf(write(home.path() / "secret", ""))}));
    ASSERT_TRUE(ios.canShowShareSheet({url}));

    // Stands for the folder the user picks; as long as it is unset, the dialog counts as
    // cancelled.
    dialogs.folder = home.path();
    ios.showShareSheet({url});
    EXPECT_EQ(files.read(home.path() / "a %20 #.qbr"), "model");
}

TEST_F(DesktopHostTest, ACopyGetsItsExtensionAndReplacesOnlyTheFileThatWasChosen) {
    const Path model = write(documents / "a.qbr", "new");
    const Path old = write(home.path() / "v1.2.qbr", "old");
    dialogs.folder = home.path();
    // The ".2" is not taken for the extension, so the name becomes "v1.2.qbr". The user never saw
    // that name and so didn't agree to replace the file: the copy goes to "v1.2 2.qbr".
    dialogs.typedName = "v1.2";
    EXPECT_TRUE(share({model}));
    EXPECT_EQ(files.read(old), "old");
    EXPECT_EQ(files.read(home.path() / "v1.2 2.qbr"), "new");

    // Now the full name was typed, which is a choice to replace that very file.
    dialogs.typedName = "v1.2.qbr";
    EXPECT_TRUE(share({model}));
    EXPECT_EQ(files.read(old), "new");
}

TEST_F(DesktopHostTest, SharingIsSentOnlyOnceEveryCopyIsSaved) {
    const std::vector models{write(documents / "a.qbr", "A"), write(documents / "b.qbr", "B")};
    EXPECT_FALSE(share(models)); // cancelled
    EXPECT_THAT(dialogs.alerts, IsEmpty());

    dialogs.folder = home.path() / "missing";
    EXPECT_FALSE(share(models));
    // Two models fail, but the user is told once.
    EXPECT_THAT(dialogs.alerts, SizeIs(1));

    dialogs.folder = home.path();
    // For several files the user picks a folder and no names, so a file already there is kept and
    // the copy is numbered.
    write(home.path() / "a.qbr", "the user's own");
    EXPECT_TRUE(share(models));
    EXPECT_EQ(files.read(home.path() / "a.qbr"), "the user's own");
    EXPECT_EQ(files.read(home.path() / "a 2.qbr"), "A");
    EXPECT_EQ(files.read(home.path() / "b.qbr"), "B");
}

} // namespace
} // namespace quibra
