/*
 * Checks how FileCompatibilityModule brings a document to the version it was constructed with.
 * convert changes the document in place and returns true, or leaves it alone, alerts the user and
 * returns false.
 */
#include "modules/fileCompatibilityModule.hpp"

#include "driver/rig.hpp"

#include <gtest/gtest.h>
#include <nlohmann/json.hpp>

namespace quibra {
namespace {

TEST(VersionAdapter, BringsKnownVersionsUpToDateAndChangesNothingElse) {
    Rig rig;
    FileCompatibilityModule adapter(rig.host(), "25Aug2018");
    const Json current{{"name", "a"}, {"fileVersion", "25Aug2018"}};
    // A missing version, a null one and the pre-release name all become the current version; a
    // current document passes through unchanged.
    for (Json document : {Json{{"name", "a"}}, Json{{"name", "a"}, {"fileVersion", nullptr}},
                          Json{{"name", "a"}, {"fileVersion", "preReleaseVersion"}}, current}) {
        EXPECT_TRUE(adapter.convert(document));
        EXPECT_EQ(document, current);
    }
    EXPECT_TRUE(rig.host().alerts.empty());
}

TEST(VersionAdapter, AlertsForWhatItDoesNotKnow) {
    // An unknown version, a version that is no text, and a document that is no record.
    for (const Json& original :
         {Json{{"fileVersion", "2031"}}, Json{{"fileVersion", 7}}, Json(3)}) {
        // A new rig for each case, so that its alerts start from none.
        Rig rig;
        Json document = original;
        EXPECT_FALSE(FileCompatibilityModule(rig.host(), "25Aug2018").convert(document));
        EXPECT_EQ(document, original);
        ASSERT_EQ(rig.host().alerts.size(), 1U);
        EXPECT_EQ(rig.host().alerts[0].title, "File corrupted!");
        EXPECT_EQ(rig.host().alerts[0].text, "The file format seems to be corrupted.");
    }
}

} // namespace
} // namespace quibra
