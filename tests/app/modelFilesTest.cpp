/*
 * Follows model files through import, opening, the copying of samples and the operations of the
 * library, with and without failures of the file system. Most tests start a driver over given
 * documents, act by taps or by handing a file over, and then compare the files on disk with the
 * models listed and the alerts or toasts shown. The failure tests first do the work on a sound
 * driver to count its file calls, then repeat it on a fresh driver for each call, with that one
 * failing. Those about library use share the table of operations, so an entry added there is
 * tested against failing changes and failing looks alike.
 */
#include "platform/core/assets.hpp"
#include "scenes/sceneNames.hpp"
#include "support/libraryDriver.hpp"

#include <gmock/gmock.h>
#include <nlohmann/json.hpp>

namespace quibra {
namespace {

using namespace testing;

constexpr auto incompatible =
    "Sorry!: The file you're trying to import is incompatible with Quibra";
constexpr auto cannotImport = "Oh oh: I can't import the file. Move the file into the Quibra "
                              "documents folder in the iOS Files app and try again please.";

Files inbox(LibraryDriver& app) {
    return filesIn(app.host().documentsFolder() / "Inbox");
}

TEST(Import, GivesAModelTheFirstFreeNameOnEitherPlatform) {
    for (const Os os : {Os::Ios, Os::Android}) {
        DriverOptions options = withModels({"Lake #1"}, os);
        // This file is on disk but not in the library's list. The free name must be sought in
        // both, which makes the import number 3 and not 2.
        options.documents["Lake #1 2.qbr"] = "unlisted";
        LibraryDriver app(options);
        app.handOver("Lake #1.qbr", modelText("Lake #1", 9999));
        EXPECT_THAT(app.listed(), ElementsAre("Lake #1 3", "Lake #1"));
        EXPECT_TRUE(app.shows("Lake #1 3"));
        EXPECT_THAT(app.documents(), IsSupersetOf(options.documents));
        EXPECT_THAT(inbox(app), IsEmpty());
        EXPECT_THAT(app.alerts(), IsEmpty());
    }
}

// On iOS the name comes from the model's text, on Android from the file's name. Slashes and line
// breaks inside a name turn into dashes, and "..", which leaves nothing to use, becomes "Imported
// model".
TEST(Import, MakesNamesHarmless) {
    LibraryDriver ios;
    ios.handOver("a.qbr", modelText("../../up\\n", 2));
    ios.handOver("b.qbr", modelText("..", 1));
    EXPECT_THAT(ios.documents(), ElementsAre(Key("..-..-up.qbr"), Key("Imported model.qbr")));

    LibraryDriver android(withModels({}, Os::Android));
    android.handOver("two\nlines.qbr", modelText("a"));
    EXPECT_THAT(android.documents(), ElementsAre(Key("two-lines.qbr")));
}

// Meant for prepareHost, so that the file and the launch URL are there before the app starts.
// create_directory makes a single level, so the documents folder must exist already.
void launchWithAModel(RecordingHost& host) {
    const Path file = host.documentsFolder() / "Inbox/sent.qbr";
    std::filesystem::create_directory(file.parent_path());
    host.files().write(file, modelText("Own name"));
    host.launchedWith = urlEncodeSimple("file://" + file.string());
}

TEST(Import, TakesTheLaunchFileAlsoWhereTheDataLiesBelowAnotherDocumentsFolder) {
    const TemporaryFolder home;
    // The path of the sent file now holds "Documents" twice, and a space. Cutting the URL at the
    // first "Documents" would give the wrong folder.
    LibraryDriver app({.rig = {.dataFolder = home.path() / "Documents/my data"},
                       .prepareHost = launchWithAModel});
    EXPECT_TRUE(app.shows("Own name"));
}

TEST(Import, TellsOfALaunchFileThatCannotBeStored) {
    Driver app({.prepareHost = [](RecordingHost& host) {
        launchWithAModel(host);
        // Only after the file is in the inbox, since its own write would fail too.
        host.files().failAllChanges(true);
    }});
    EXPECT_THAT(app.toasts(), ElementsAre("Couldn't import the model."));
}

TEST(Import, KeepsANamesakeOfTheOpenModelApartFromIt) {
    for (const Os os : {Os::Ios, Os::Android}) {
        LibraryDriver app(withModels({"a"}, os));
        app.tap("a");
        app.waitForScene(sceneNames::editScene);
        app.handOver("a.qbr", modelText("a", 1));
        const std::string imported = app.documents().at("a 2.qbr");
        // Suspending, resuming and waiting give the open model "a" its occasions to be saved. None
        // of these saves may land in the imported "a 2.qbr".
        app.runtime().raise(ApplicationSuspend{});
        app.runtime().raise(ApplicationResume{});
        app.wait(11s);
        app.tap("back");
        app.waitForScene(sceneNames::modelLibrary);
        app.tap("a 2");
        app.waitForScene(sceneNames::editScene);
        EXPECT_EQ(app.documents().at("a 2.qbr"), imported);

        // Whatever name its file gives, it is saved as the model that was tapped.
        const std::string first = app.documents().at("a.qbr");
        // Now "a 2" is the open model. Its file must change, which shows that a save took place,
        // while "a.qbr" must stay as it was.
        app.wait(11s);
        EXPECT_THAT(app.documents(),
                    ElementsAre(Pair("a 2.qbr", Ne(imported)), Pair("a.qbr", first)));
    }
}

TEST(Import, LeavesALibraryFileThatIsOpenedWhereItLies) {
    DriverOptions options = withModels({"a"});
    options.documents["nameless.qbr"] = "{}";
    LibraryDriver app(options);
    app.openUrl("file:///private/var/app/Documents/a.qbr");
    EXPECT_THAT(app.alerts(), IsEmpty());
    // The path passes through the inbox but leads out of it again, so it has to be resolved before
    // the file is judged. The documents must come out unchanged, with neither a copy nor a move.
    app.openUrl("file:///private/var/app/Documents/Inbox/../nameless.qbr");
    EXPECT_EQ(app.documents(), options.documents);
}

TEST(Import, AlertsOnIosForWhatIsNoModel) {
    // stays tells whether the file is still in the inbox after the alert. Only the last case,
    // valid JSON that is no whole model, is removed; the first shows that the extension is
    // compared with its case, as its text is a proper model.
    struct Case {
        std::string file, text, alert;
        bool stays;
    };
    for (const auto& [file, text, alert, stays] : {
             Case{"a.QBR", modelText("a"), incompatible, true},
             Case{"a.qbr", "{\"name\": ", cannotImport, true},
             Case{"a.qbr", R"({"_elements": []})",
                  "Sorry!: The file you're trying to import seems to be corrupt.", false},
         }) {
        LibraryDriver app;
        app.handOver(file, text);
        EXPECT_THAT(app.alerts(), ElementsAre(alert));
        EXPECT_EQ(inbox(app).contains(file), stays) << alert;
        EXPECT_THAT(app.documents(), IsEmpty());
    }
}

TEST(Import, TouchesNothingOutsideTheDocumentsFolder) {
    LibraryDriver app;
    const Path documents = app.host().documentsFolder();
    const Path outside = documents.parent_path() / "Documents-not";
    std::filesystem::create_directory(outside);
    app.host().files().write(outside / "secret.qbr", modelText("secret"));
    std::filesystem::create_directory(documents / "Inbox");
    std::filesystem::create_directory_symlink(outside, documents / "way");
    std::filesystem::create_symlink(outside / "secret.qbr", documents / "Inbox/link.qbr");

    // The ways out, in order: "..", a sibling folder whose path starts with the same letters, a
    // linked folder, a linked file, and an absolute path after the slash. The second would pass a
    // plain prefix comparison, and the last would replace the documents folder if it were joined
    // with std::filesystem's operator/.
    for (const std::string& ending :
         {std::string("/../Documents-not/secret.qbr"), std::string("-not/secret.qbr"),
          std::string("/way/secret.qbr"), std::string("/Inbox/link.qbr"),
          "/" + (outside / "secret.qbr").string()}) {
        // Clears the alerts of the round before, so that each ending must cause exactly one.
        app.host().alerts.clear();
        app.openUrl("file://" + documents.string() + ending);
        EXPECT_THAT(app.alerts(), ElementsAre(cannotImport)) << ending;
    }
    EXPECT_THAT(app.listed(), IsEmpty());
    // The file must still be there, as an import could also have moved it away.
    EXPECT_THAT(filesIn(outside), ElementsAre(Key("secret.qbr")));
}

// A file without an extension is passed over without a word, another extension gets the alert, and
// a .qbr file is imported under its file name instead of the name in its text.
TEST(Import, SortsAndroidCopiesByTheirExtension) {
    LibraryDriver app(withModels({}, Os::Android));
    app.handOver("plain", modelText("a"));
    app.handOver("notes.txt", modelText("a"));
    app.handOver("File name.qbr", modelText("Own name"));
    EXPECT_THAT(app.alerts(), ElementsAre(incompatible));
    EXPECT_THAT(app.documents(), ElementsAre(Key("File name.qbr")));
    EXPECT_THAT(app.listed(), ElementsAre("File name"));
}

TEST(Import, NeedsTheStoragePermissionOnAndroid) {
    LibraryDriver app(withModels({}, Os::Android));
    // Holding some other permission must not count as holding this one.
    app.host().permissions = {{"Camera"}};
    app.host().hasPermissionDialog = false;
    app.handOver("a.qbr", modelText("a"));

    app.host().hasPermissionDialog = true;
    // Documents are checked before each attempt, so the second round also shows that the refused
    // one stored nothing. Of the three attempts, the one without a dialog and the refused one each
    // leave an alert; the granted one leaves none.
    for (const bool granted : {false, true}) {
        EXPECT_THAT(app.documents(), IsEmpty());
        app.handOver("a.qbr", modelText("a"));
        app.host().answerPermission(granted);
        app.wait(200ms);
    }
    EXPECT_TRUE(app.shows("a"));
    EXPECT_THAT(app.host().permissionRequests,
                Each(FieldsAre("Storage", "Normal", "Quibra needs permission!",
                               "Quibra needs to access this device's storage so you can share and "
                               "import models.")));
    EXPECT_THAT(app.alerts(),
                ElementsAre("Quibra needs permission: Quibra needs to access this device's storage "
                            "so you can share and import models. Please go to Settings and grant "
                            "Quibra access.",
                            "Oh oh!: Required permission to access the device's storage was not "
                            "granted. Please go to Settings and grant Quibra access"));
}

TEST(Opening, AlertsForAnUnknownVersionAndKeepsTheOriginal) {
    const std::string future =
        R"({"name": "future", "fileVersion": "2031", "_elements": [], "_lastSaved": 5, "x": 1})";
    DriverOptions options;
    options.documents["future.qbr"] = future;
    LibraryDriver app(options);
    app.tap("future");
    app.waitForScene(sceneNames::editScene);
    app.wait(300ms);
    EXPECT_THAT(app.alerts(),
                ElementsAre("File corrupted!: The file format seems to be corrupted."));
    app.tap("back");
    app.waitForScene(sceneNames::modelLibrary);
    // Compared as raw text, so the backup must hold every field of the original, "x" included.
    EXPECT_EQ(app.documents().at("future.qbr.bak"), future);
    EXPECT_THAT(app.listed(), ElementsAre("future"));
}

class SampleCopy : public Test {
protected:
    void SetUp() override {
        // Keyed by file name alone, as filesIn gives them, so the two can be compared directly.
        for (const std::string& asset : listAssets("sampleModels"))
            expected[Path(asset).filename()] = readAsset(asset).value();
    }

    Files expected;
};

TEST_F(SampleCopy, HappensOnceAndNeverReplacesAFile) {
    const TemporaryFolder data;
    const Path documents = data.path() / "Documents";
    const auto launch = [&] {
        // The driver is a temporary that is gone at the end of the statement, so the app has
        // closed before the test looks at or changes its files.
        Driver({.rig = {.dataFolder = data.path()}, .isFirstLaunch = true});
    };
    launch();
    EXPECT_EQ(filesIn(documents), expected);

    // These names refer to the entry within expected, so the assignment in the next line changes
    // the file and the expectation together.
    auto& [edited, text] = *expected.begin();
    FileSystem().write(documents / edited, text = "edited");
    FileSystem().remove(documents / expected.rbegin()->first);
    launch();
    // Of the three samples, the deleted one stays away.
    EXPECT_EQ(filesIn(documents).size(), 2U);

    // Without its app data the app takes the next launch for a first one. The deleted sample comes
    // back, while the edited one keeps its text.
    FileSystem().remove(data.path() / "Support/appData.json");
    launch();
    EXPECT_EQ(filesIn(documents), expected);
}

TEST_F(SampleCopy, AlertsForEachFileThatCannotBeWritten) {
    Driver app({.isFirstLaunch = true,
                .prepareHost = [](RecordingHost& host) { host.files().failAllChanges(true); }});
    // One alert for each of the three samples: the first failure does not end the copying.
    EXPECT_THAT(app.host().alerts,
                AllOf(SizeIs(3), Each(FieldsAre("file saving prob", "no dest file ", _))));
}

// Something a user does in a library that holds the models "a" and "b". perform gets a driver that
// has just started and must leave it where its documents, list and toasts can be read.
struct Operation {
    std::string name;
    Os os;
    std::function<void(LibraryDriver&)> perform;
    // Whether a failure of its last change only leaves a spare copy, of which nobody need be told.
    bool endsByTidying = false;
};

// The name is taken already, so the import also has to find a free one.
void handOverNamesake(LibraryDriver& app) {
    app.handOver("a.qbr", modelText("a", 1));
}

// The returned function keeps the two pointers and not their text, so pass string literals, which
// live as long as the operations table.
std::function<void(LibraryDriver&)> naming(const char* control, const char* name) {
    return [=](LibraryDriver& app) {
        app.select("a");
        app.enterName(control, name);
    };
}

const std::vector<Operation> operations{
    {"create", Os::Ios, [](LibraryDriver& app) { app.enterName("new model", "c"); }},
    {"rename", Os::Ios, naming("rename", "c")},
    {"rename to itself", Os::Ios, naming("rename", "a")},
    {"duplicate", Os::Ios, naming("duplicate", "c")},
    {"delete", Os::Ios,
     [](LibraryDriver& app) {
         app.select("a");
         app.tap("delete");
     }},
    {"import on iOS", Os::Ios, handOverNamesake, true},
    {"import on Android", Os::Android, handOverNamesake},
};

// Whichever change fails, the documents and the list must be as before the operation, and a toast
// must tell of it. The exception is a last change that only tidies up.
TEST(FailingWrites, LoseNoModelAndAreToldAtEveryPointOfEveryOperation) {
    for (const Operation& operation : operations) {
        const DriverOptions options = withModels({"a", "b"}, operation.os);
        LibraryDriver sound(options);
        // Taken after the launch, so that the changes the launch makes are not counted as the
        // operation's.
        const int before = sound.host().files().changeCount();
        operation.perform(sound);
        const int changes = sound.host().files().changeCount() - before;
        // Without a change the loop below would never run and the test would pass without having
        // tested anything.
        ASSERT_GT(changes, 0) << operation.name;
        EXPECT_THAT(sound.toasts(), IsEmpty()) << operation.name;

        for (int failing = 1; failing <= changes; ++failing) {
            SCOPED_TRACE(operation.name + ", change " + std::to_string(failing));
            LibraryDriver app(options);
            app.host().files().failChange(failing);
            operation.perform(app);

            // If the import on iOS took three changes, failures of the first and second must undo
            // it all, while a failure of the third leaves it complete and untold.
            const bool isDone = operation.endsByTidying && failing == changes;
            EXPECT_EQ(app.documents(), isDone ? sound.documents() : options.documents);
            EXPECT_EQ(app.listed(), (isDone ? sound.listed() : std::vector<std::string>{"a", "b"}));
            EXPECT_EQ(app.toast().starts_with("Couldn't"), !isDone);
            // The file sent on iOS stays in the inbox at every point of failure, so it is never
            // lost; on Android none may be left there.
            EXPECT_EQ(inbox(app).contains("a.qbr"), operation.endsByTidying);
        }
    }
}

} // namespace
} // namespace quibra

namespace quibra {
namespace {

Path appDataOf(RecordingHost& host) {
    return host.supportFolder() / "appData.json";
}

// Whether the app data after a launch is that from before, counted once more or not at all.
bool keeps(const std::string& before, const std::optional<std::string>& after) {
    if (!after)
        return false;
    // If sessionCount was 4, the file may be untouched, or differ only by saying 5. The second
    // comparison is of parsed JSON, so the layout of a rewritten file does not matter.
    Json counted = Json::parse(before);
    counted["sessionCount"] = counted["sessionCount"].get<int>() + 1;
    return *after == before || Json::parse(*after) == counted;
}

// As on an I/O error: each read, listing and question about a file fails in turn, and each change,
// at a launch that is handed a model too.
TEST(FailingFiles, LoseNoModelAndNoAppDataAtLaunch) {
    const DriverOptions models = withModels({"a", "b"});
    // Pointers to members select which calls are counted and made to fail, so that one loop serves
    // both kinds.
    struct Failure {
        std::string kind;
        int (FaultyFileSystem::*count)() const;
        void (FaultyFileSystem::*fail)(int);
    };
    for (const Failure& failure :
         {Failure{"look", &FaultyFileSystem::lookCount, &FaultyFileSystem::failLook},
          Failure{"change", &FaultyFileSystem::changeCount, &FaultyFileSystem::failChange}}) {
        int calls = 0;
        {
            DriverOptions sound = models;
            sound.prepareHost = [&](RecordingHost& host) {
                launchWithAModel(host);
                // Starts from minus the calls made in the preparation, and the full count is added
                // after the launch: with 2 calls before and 9 in the end, 7 belong to the launch.
                calls = -(host.files().*failure.count)();
            };
            Driver app(sound);
            app.wait(3s);
            calls += (app.host().files().*failure.count)();
        }
        ASSERT_GT(calls, 2) << failure.kind;
        for (int failing = 1; failing <= calls; ++failing) {
            SCOPED_TRACE(failure.kind + " " + std::to_string(failing));
            std::string before;
            DriverOptions options = models;
            options.prepareHost = [&](RecordingHost& host) {
                launchWithAModel(host);
                // Reads past the host's own files, so that this look is neither counted nor made
                // to fail. The failure is set last, or the preparation would use it up.
                before = FileSystem().read(appDataOf(host)).value();
                (host.files().*failure.fail)(failing);
            };
            Driver app(options);
            app.wait(3s);
            // A launch that could not read the app data counts as a first one, and adds the
            // samples.
            EXPECT_THAT(filesIn(app.host().documentsFolder()), IsSupersetOf(models.documents));
            EXPECT_TRUE(keeps(before, FileSystem().read(appDataOf(app.host()))));
            // An error that nobody caught would be logged here, so a failing file must have been
            // dealt with where it arose.
            EXPECT_FALSE(FileSystem().exists(app.host().supportFolder() / "errorLog.json"));
        }
    }
}

TEST(FailingLooks, LoseNoModelAndNoAppDataInUse) {
    int allLooks = 0;
    for (const Operation& operation : operations) {
        const DriverOptions options = withModels({"a", "b"}, operation.os);
        LibraryDriver sound(options);
        // Read before the operation, and the standard for every later round: no operation may
        // change the app data, whether its look fails or not.
        const std::string appData = FileSystem().read(appDataOf(sound.host())).value();
        const int before = sound.host().files().lookCount();
        operation.perform(sound);
        const int looks = sound.host().files().lookCount() - before;
        allLooks += looks;

        for (int failing = 1; failing <= looks; ++failing) {
            SCOPED_TRACE(operation.name + ", look " + std::to_string(failing));
            LibraryDriver app(options);
            app.host().files().failLook(failing);
            operation.perform(app);
            app.wait(1s);
            const Files documents = app.documents();
            // A failing look may stop the operation or make no difference to it, but nothing
            // between the two may be left behind.
            EXPECT_THAT(documents, AnyOf(sound.documents(), options.documents));
            EXPECT_EQ(FileSystem().read(appDataOf(app.host())), appData);
            EXPECT_FALSE(FileSystem().exists(app.host().supportFolder() / "errorLog.json"));
        }
    }
    // A single operation may do without looks, so only their sum is checked, to make sure that the
    // loops above tested something.
    EXPECT_GT(allLooks, 10);
}

} // namespace
} // namespace quibra
