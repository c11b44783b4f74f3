/*
 * Runs ModelManager against real files in a temporary documents folder. The store keeps a list of
 * the documents it found there, and the tests compare that list with the folder after each
 * operation. Several of them change the folder behind the store's back, because the files decide
 * and not the list: names are checked, and documents read, from disk.
 */
#include "modules/modelManager.hpp"

#include "driver/rig.hpp"
#include "modules/modelNames.hpp"
#include "support/modelFiles.hpp"

#include <gmock/gmock.h>
#include <nlohmann/json.hpp>

namespace quibra {
namespace {

using testing::ElementsAre;
using testing::IsEmpty;
using testing::Key;

class ModelStore : public testing::Test, public Rig {
protected:
    // Writes through a file system of its own, so failures set on the host do not touch it, and
    // then has the store read the folder again. A failed write leaves this helper early, before
    // the reload.
    void put(const Files& files) {
        for (const auto& [name, text] : files)
            ASSERT_TRUE(FileSystem().write(folder / name, text));
        store.loadSavedModels();
    }
    Json documentIn(const std::string& file) { return Json::parse(filesIn(folder).at(file)); }

    const Path folder = host().documentsFolder();
    // Taken once, and the tests that compare with it run no frames, so the clock still gives the
    // same time when the store stamps a document.
    const std::time_t now = runtime().clock.calendarTime();
    // Built while the folder is still empty, which is why put has to reload it.
    ModelManager store{host(), runtime().clock};
};

TEST_F(ModelStore, ListsDocumentsNewestFirstUnderTheirFileNames) {
    const Files files{
        {"old.qbr", modelText("another name", 10)},
        {"a.qbr.qbr", modelText("a.qbr", 30)},
        {"nested.qbr", R"({"_lastSaved": 20.5, "_elements": [{"_lastSaved": 99}]})"},
        {"undated.qbr", R"({"_lastSaved": [1]})"},
        {"bad text.qbr", modelText("\xD0", 5)},
        {"upper.QBR", modelText("upper")},
        {"cut.qbr", modelText("cut").substr(0, 30)},
        {"empty.qbr", ""},
        {"list.qbr", "[{}]"},
        {"number.qbr", "3"},
        {"deep.qbr", R"({"a":)" + std::string(100'000, '[') + std::string(100'000, ']') + "}"},
        {".qbr", modelText("")},
    };
    // Neither a folder nor a link to a file elsewhere counts as a document, whatever its ending.
    std::filesystem::create_directory(folder / "folder.qbr");
    FileSystem().write(host().supportFolder() / "outside.qbr", modelText("outside"));
    create_symlink(host().supportFolder() / "outside.qbr", folder / "link.qbr");
    put(files);
    EXPECT_THAT(listedNames(store), ElementsAre("undated", "a.qbr", "nested", "old", "bad text"));
    EXPECT_EQ(store.readModel("old").value()["name"], "old");
    // Loading writes nothing: even the stored names that differ from their file names stay as they
    // were.
    EXPECT_EQ(filesIn(folder), files);

    // The new date moves "old" from 10 to 40 and ahead of "a.qbr", and the broken file drops out
    // of the list.
    put({{"old.qbr", modelText("another name", 40)}, {"nested.qbr", "broken"}});
    EXPECT_THAT(listedNames(store), ElementsAre("undated", "old", "a.qbr", "bad text"));
}

TEST_F(ModelStore, MakesDuplicatesRenamesAndDeletes) {
    put({{"a.qbr", modelText("a", 20)}, {"b.qbr", modelText("b", 10)}});
    EXPECT_EQ(store.makeNewModel("new"), StoreResult::Done);
    EXPECT_EQ(documentIn("new.qbr"), (Json{{"name", "new"},
                                           {"_elements", Json::array()},
                                           {"_createdOn", now},
                                           {"_lastSaved", now}}));

    // Changes the document after it was listed, so the copy shows whether duplicateModel takes the
    // present contents.
    ASSERT_TRUE(store.saveModel({{"name", "a"}, {"mark", "saved since"}, {"_lastSaved", 20}}));
    EXPECT_EQ(store.duplicateModel("a", "copy"), StoreResult::Done);
    EXPECT_EQ(
        documentIn("copy.qbr"),
        (Json{
            {"name", "copy"}, {"mark", "saved since"}, {"_createdOn", now}, {"_lastSaved", now}}));

    // Renaming changes the name in the document and leaves its dates alone, so it still sorts as
    // last saved at 10.
    Json renamed = documentIn("b.qbr");
    renamed["name"] = "A";
    // "a" exists as well, so names that differ in case are different names. The next line renames
    // to the same name, which is no clash with itself.
    EXPECT_EQ(store.renameModel("b", "A"), StoreResult::Done);
    EXPECT_EQ(store.renameModel("A", "A"), StoreResult::Done);
    EXPECT_EQ(documentIn("A.qbr"), renamed);

    EXPECT_TRUE(store.deleteModel("a"));
    EXPECT_THAT(listedNames(store), ElementsAre("copy", "new", "A"));
    EXPECT_THAT(filesIn(folder), ElementsAre(Key("A.qbr"), Key("copy.qbr"), Key("new.qbr")));
}

TEST_F(ModelStore, NeverReplacesAFileListedOrNot) {
    const Files files{{"a.qbr", modelText("a")}, {"b.qbr", modelText("b")}, {"broken.qbr", "{"}};
    put(files);
    // "broken" is in the folder but not in the list, so looking for the name in the list alone
    // would overwrite it.
    for (const std::string name : {"b", "broken"}) {
        EXPECT_EQ(store.makeNewModel(name), StoreResult::NameTaken);
        EXPECT_EQ(store.renameModel("a", name), StoreResult::NameTaken);
        EXPECT_EQ(store.duplicateModel("a", name), StoreResult::NameTaken);
    }
    EXPECT_EQ(filesIn(folder), files);
}

TEST_F(ModelStore, RefusesNamesThatAreNoPlainFileNames) {
    // The second file lands beside the documents folder, where "../outside" would reach it.
    put({{"a.qbr", modelText("a")}, {"../outside.qbr", modelText("outside")}});
    for (const std::string& name : std::vector<std::string>{
             ".", "..", "../outside", "/tmp/a", "a\\b", "a\nb", "a\x7F", "a\u0085",
             std::string("a\0b", 3), std::string(longestModelName + 1, 'x')}) {
        SCOPED_TRACE(name);
        EXPECT_EQ(store.makeNewModel(name), StoreResult::BadName);
        EXPECT_EQ(store.renameModel("a", name), StoreResult::BadName);
        EXPECT_EQ(store.duplicateModel("a", name), StoreResult::BadName);
        EXPECT_FALSE(store.saveModel({{"name", name}}));
        EXPECT_FALSE(store.readModel(name));
        EXPECT_FALSE(store.keepBackup(name));
        EXPECT_FALSE(store.deleteModel(name));
        // Whatever the input, the harmless form must be one that the store accepts.
        EXPECT_TRUE(isValidModelName(harmlessModelName(name)));
    }
    EXPECT_FALSE(store.saveModel({{"title", "nameless"}}));
    EXPECT_THAT(filesIn(folder), ElementsAre(Key("a.qbr")));
    // The file outside is still there with its text, so no call got out of the folder.
    EXPECT_EQ(filesIn(folder.parent_path()), (Files{{"outside.qbr", modelText("outside")}}));
}

TEST_F(ModelStore, AlertsForAMissingName) {
    EXPECT_EQ(store.makeNewModel(""), StoreResult::BadName);
    ASSERT_EQ(host().alerts.size(), 1U);
    EXPECT_EQ(host().alerts[0].title, "Error");
    EXPECT_EQ(host().alerts[0].text, "Missing model name. Can't make a new model.");
    EXPECT_THAT(filesIn(folder), IsEmpty());
}

TEST_F(ModelStore, CatchesUpWithAFileThatHasGone) {
    put({{"a.qbr", modelText("a")}, {"b.qbr", modelText("b")}});
    std::filesystem::remove(folder / "a.qbr");
    // The list still holds "a", but its file has gone and the name is free. The new document
    // replaces the old entry, so "a" is listed once.
    EXPECT_EQ(store.makeNewModel("a"), StoreResult::Done);
    EXPECT_THAT(listedNames(store), ElementsAre("a", "b"));
    std::filesystem::remove(folder / "b.qbr");
    EXPECT_EQ(store.duplicateModel("b", "copy"), StoreResult::ReadFailed);
    // The failed read also takes "b" off the list.
    EXPECT_THAT(listedNames(store), ElementsAre("a"));
}

TEST_F(ModelStore, KeepsEachDifferentBackupOnce) {
    // The third round finds its text in the first backup and adds none, yet reports success. The
    // texts are no JSON, so a backup does not depend on a readable document.
    for (const char* text : {"first", "second", "first"}) {
        put({{"a.qbr", text}});
        EXPECT_TRUE(store.keepBackup("a"));
    }
    EXPECT_EQ(filesIn(folder),
              (Files{{"a.qbr", "first"}, {"a.qbr.bak", "first"}, {"a 2.qbr.bak", "second"}}));

    put({{"a.qbr", "third"}});
    // "third" is in no backup yet, so a new one is needed and its failure has to be reported.
    host().files().failAllChanges(true);
    EXPECT_FALSE(store.keepBackup("a"));
}

TEST_F(ModelStore, CopesWithTheLongestName) {
    // One byte and then letters of two bytes each, so a cut at a byte count can fall inside a
    // letter.
    std::string name = "x";
    while (name.size() < longestModelName)
        name += "ж";
    ASSERT_EQ(store.makeNewModel(name), StoreResult::Done);
    EXPECT_TRUE(store.keepBackup(name));
    // Changes the contents, so that the next call needs a second backup, whose name has to fit as
    // well.
    EXPECT_TRUE(store.saveModel({{"name", name}, {"_lastSaved", 1}}));
    EXPECT_TRUE(store.keepBackup(name));
    EXPECT_EQ(store.adoptModel(Json::object(), name + " and more"), StoreResult::Done);
    // Cut to the limit, the adopted name is already taken. The last letter, two bytes long, then
    // makes room for " 2".
    EXPECT_THAT(listedNames(store), ElementsAre(name.substr(0, name.size() - 2) + " 2", name));
    // Two documents and two backups.
    EXPECT_EQ(filesIn(folder).size(), 4U);
}

} // namespace
} // namespace quibra
