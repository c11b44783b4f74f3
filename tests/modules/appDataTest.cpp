/*
 * Checks how AppData reads, counts, changes and saves its JSON file, through a file system that
 * can be told to fail. Constructing an AppData is a launch: it reads the file and counts one
 * session more. Two objects made over the same folder share nothing but that file, so what a later
 * launch sees is what an earlier one managed to save.
 */
#include "modules/appData.hpp"

#include "driver/recordingHost.hpp"
#include "driver/temporaryFolder.hpp"

#include <gmock/gmock.h>

namespace quibra {
namespace {

class AppDataFile : public testing::Test {
protected:
    AppData launch() { return {files, folder.path()}; }

    // Declared before path, whose initializer asks it for the folder.
    TemporaryFolder folder;
    const Path path = folder.path() / "appData.json";
    FaultyFileSystem files;
};

TEST_F(AppDataFile, CountsLaunchesAndKeepsEveryChangeAndUnknownKeys) {
    files.write(path, R"({"sessionCount": 4, "ratingDone": true, "future": {"x": 1}})");
    AppData data = launch();
    EXPECT_EQ(data.appVersionNo(), std::nullopt);
    EXPECT_TRUE(data.setOnce(AppFlag::TermsAgreed));
    data.setAppVersionNo(1.5);
    data.clear(AppFlag::RatingDone);

    // This second launch finds the flag in the file, so setOnce has nothing left to set. It also
    // counts: 4 stored, 5 for the first launch, 6 here.
    EXPECT_FALSE(launch().setOnce(AppFlag::TermsAgreed));
    EXPECT_EQ(files.read(path),
              R"({"appVersionNo":1.5,"future":{"x":1},"sessionCount":6,"termsAgreed":true})");
}

TEST_F(AppDataFile, AnUnusableOneCountsAsAFirstLaunch) {
    for (const char* text : {"", "[]", "[1]", "7", "{\"welcomeDone\": tr",
                             R"({"sessionCount": "9", "welcomeDone": [], "appVersionNo": "1"})",
                             R"({"sessionCount": 1e300})", R"({"sessionCount": -4})"}) {
        files.write(path, text);
        const AppData data = launch();
        EXPECT_EQ(data.sessionCount(), 1) << text;
        EXPECT_FALSE(data.isSet(AppFlag::WelcomeDone)) << text;
        EXPECT_EQ(data.appVersionNo(), std::nullopt) << text;
        // A count of 2 shows that the first launch replaced the bad text with a file that can be
        // read.
        EXPECT_EQ(launch().sessionCount(), 2) << text;
    }
}

// As on an I/O error. The app starts afresh, but the terms, tours and answers are there again at
// the next launch.
TEST_F(AppDataFile, OneThatCannotBeReadIsLeftAsItIs) {
    const std::string stored = R"({"sessionCount":4,"termsAgreed":true})";
    // The read fails; or, where there is no file, the look at whether there is one.
    for (const auto& [text, failing] :
         {std::pair{std::optional(stored), 1}, std::pair{std::optional<std::string>(), 2}}) {
        files.remove(path);
        if (text)
            files.write(path, *text);
        // Armed after the file is in place, so that the failure hits the launch and not the
        // preparation.
        files.failLook(failing);
        AppData data = launch();
        EXPECT_EQ(data.sessionCount(), 1);
        EXPECT_FALSE(data.isSet(AppFlag::TermsAgreed));
        data.set(AppFlag::WelcomeDone);
        EXPECT_TRUE(data.isSet(AppFlag::WelcomeDone));
        // With no file, text is empty, and the change must not have created one.
        EXPECT_EQ(files.read(path), text);
    }
    files.write(path, stored);
    EXPECT_EQ(launch().sessionCount(), 5);
}

TEST_F(AppDataFile, AChangeThatCannotBeSavedHoldsAndGoesWithTheNextSave) {
    AppData data = launch();
    // Set after the launch, whose own save has to succeed and leave a count of 1 in the file.
    files.failChange(1);
    data.set(AppFlag::WelcomeDone);
    EXPECT_TRUE(data.isSet(AppFlag::WelcomeDone));
    EXPECT_EQ(files.read(path), R"({"sessionCount":1})");
    // This save writes the whole state, so it carries the earlier flag along.
    data.set(AppFlag::FirstTimeHelp);
    EXPECT_TRUE(launch().isSet(AppFlag::WelcomeDone));
}

} // namespace
} // namespace quibra
