// The probe as scripts use it: a process of its own, with no display.
#include "driver/sketch.hpp"
#include "driver/temporaryFolder.hpp"

#include <gmock/gmock.h>
#include <nlohmann/json.hpp>

namespace quibra {
namespace {

using namespace sketches;
using namespace testing;
using nlohmann::json;

// Each test has its own folder, where run writes the model, starts the probe and parses the report
// it prints. Files that the probe writes under relative names land there too and are read with
// contentOf.
class ProbeRun : public Test {
protected:
    // Tells whether it succeeded.
    bool probe(const std::string& arguments) {
        // The cd makes relative names in the arguments refer to the folder. Each call overwrites
        // out and err, so they hold the output of the latest run alone.
        const std::string command = "cd '" + folder.path().string() +
                                    "' && env -u DISPLAY '" QUIBRA_PROBE "' " + arguments +
                                    " >out 2>err";
        // Because of the && a failed cd counts as a failure too.
        return std::system(command.c_str()) == 0;
    }

    json run(const std::string& fileText, const std::string& options = "",
             const std::string& name = "model.qbr") {
        FileSystem().write(folder.path() / name, fileText);
        // The single quotes let a name hold spaces, backslashes or newlines, but not a single
        // quote. On failure the parse below still happens, and an empty out makes it throw.
        EXPECT_TRUE(probe("run '" + name + "' " + options));
        return json::parse(contentOf("out"));
    }

    std::string contentOf(const std::string& name) {
        // A file that can't be read counts as empty.
        return FileSystem().read(folder.path() / name).value_or("");
    }

    TemporaryFolder folder;
    const std::string filling = modelFile({container("tank"), pipe("tap", 1.0 / 3).to("tank")});
};

TEST_F(ProbeRun, ReportsAWholeRunInFullPrecision) {
    const json report = run(filling, "--seed 5 --screen 667x375 --shot end.png --save saved.qbr");
    EXPECT_EQ(report["outcome"], "ended");
    EXPECT_EQ(report["runData"]["tank"].size(), 102U);
    // Compared exactly, so the report must print enough digits for 1.0 / 3 to be parsed back to
    // the same double.
    EXPECT_EQ(report["runData"]["tank"][1], 1.0 / 3);
    EXPECT_EQ(report["containers"], R"({"tank": {"particles": 33, "correcting": true}})"_json);
    EXPECT_GE(report["peakParticles"], 33);
    EXPECT_EQ(report["unhandledErrors"], 0);
    EXPECT_GT(report["frameMs"]["median"], 0);
    EXPECT_THAT(contentOf("end.png"), StartsWith("\x89PNG"));
    EXPECT_EQ(json::parse(contentOf("saved.qbr"))["fileVersion"], "25Aug2018");
}

TEST_F(ProbeRun, StopsAfterSoManyFramesWhateverTheFileIsCalled) {
    for (const char* name : {"help.qbr", "new model.qbr", "play", "a\\b\n.txt"}) {
        // A run cut short by its frame limit reports "running", not "ended".
        const json report = run(filling, "--frames 20 --draw --screen 240x240", name);
        EXPECT_EQ(report["outcome"], "running") << name;
        EXPECT_EQ(report["runData"]["tap"].size(), 11U);
    }
}

TEST_F(ProbeRun, PlaysTheSameRunOnAnyNumberOfThreads) {
    // Enough particles for three threads to share.
    const std::string pouring = modelFile({container("tank", 13'000).sized(0.9, 0.7)},
                                          Sketch().with("_particleSize", 0.004));
    json alone = run(pouring, "--threads 1 --frames 200 --shot alone.png");
    json shared = run(pouring, "--threads 5 --frames 200 --shot shared.png");
    EXPECT_EQ(alone["peakParticles"], 13'000);
    // Frame times differ from run to run. All else in the report, and every byte of the picture,
    // must be the same for one thread and for five.
    alone.erase("frameMs");
    shared.erase("frameMs");
    EXPECT_EQ(shared, alone);
    EXPECT_EQ(contentOf("shared.png"), contentOf("alone.png"));
}

TEST_F(ProbeRun, TellsEveryOtherOutcome) {
    // Broken JSON and a top-level array are refused, but unknown versions and elements are not.
    // The probe itself succeeds in each case, as run expects, so scripts must read the outcome.
    const std::pair<std::string, const char*> cases[]{
        {"{\"_elements\": [", "refused"},
        {"[1]", "refused"},
        {R"({"fileVersion": "unknown", "_elements": [7, {"elementClass": "teapot"}]})", "ended"},
        {modelFile({element(Kind::Division, "alone")}), "unhealthy"},
        {modelFile({container("sea", 1e300)}), "tooManyParticles"},
    };
    for (const auto& [fileText, outcome] : cases) {
        const json report = run(fileText);
        EXPECT_EQ(report["outcome"], outcome);
        EXPECT_EQ(report["unhandledErrors"], 0);
        // The report keeps its six entries even when there was no run to report on.
        EXPECT_EQ(report.size(), 6U);
    }
}

TEST_F(ProbeRun, WritesNullForWhatIsNotFinite) {
    const json report = run(
        modelFile({auxiliary("a", 1e200), auxiliary("b", 1e200), element(Kind::Multiplication, "x"),
                   connector("a", "x"), connector("b", "x")}));
    // 1e200 times 1e200 is beyond the range of a double and gives infinity, which JSON can't
    // express.
    EXPECT_TRUE(report["runData"]["x"].at(0).is_null());
}

TEST_F(ProbeRun, RefusesBadUsageInOneLine) {
    // With a good model in place, it is the arguments that make the probe fail.
    FileSystem().write(folder.path() / "m.qbr", filling);
    for (const char* arguments :
         {"", "walk", "run", "run m.qbr m.qbr", "run absent.qbr", "run m.qbr --fast",
          "run m.qbr --frames", "run m.qbr --frames -1", "run m.qbr --screen 0x0",
          "run m.qbr --threads", "run m.qbr --threads 0",
          "run m.qbr --frames 0 --save no/such/folder.qbr", "run m.qbr --safe-area 0,44,21,44",
          "gallery out --safe-area 0,44,21", "gallery out --safe-area 0,44,21,44,"}) {
        EXPECT_FALSE(probe(arguments)) << arguments;
        EXPECT_EQ(contentOf("out"), "");
        // The pattern must match the whole text, so a second line or a missing newline at the end
        // fails.
        EXPECT_THAT(contentOf("err"), MatchesRegex("quibra-probe: [^\n]+\n"));
    }
}

} // namespace
} // namespace quibra
