/*
 * Runs numbered cases in a supervised child process. Each case picks a valid model, spoils it with
 * a generator seeded by the case number, and has a Visitor tap its way through opening, running
 * and saving it. The tally lies outside the Visitor, because the app is started afresh every 200
 * cases while the counts go on.
 */
#include "fuzz/documentFuzzer.hpp"

#include "driver/invariants.hpp"
#include "driver/modelDriver.hpp"
#include "driver/specimens.hpp"
#include "driver/watchdog.hpp"
#include "fuzz/mutation.hpp"
#include "modules/jsonFile.hpp"
#include "platform/core/assets.hpp"
#include "scenes/sceneNames.hpp"

#include <nlohmann/json.hpp>

#include <iostream>

namespace quibra {
namespace {

constexpr auto modelName = "Fuzzed";
constexpr int casesPerLaunch = 200;
constexpr int framesOfRunning = 10;

// The specimens as the app itself writes them, with every key, and the samples.
std::vector<std::string> validModels() {
    std::vector<std::string> texts = specimenModels();
    for (const KindTraits& traits : kinds)
        texts.push_back(smallModelWith(traits.kind));
    // Each specimen is replaced by what the app saves on leaving it. The samples are added after
    // this loop, and so stay as they were shipped.
    for (std::string& text : texts) {
        ModelDriver app(text);
        app.goBack();
        text = app.savedText();
    }
    for (const std::string& sample : listAssets("sampleModels"))
        texts.push_back(readAsset(sample).value());
    return texts;
}

// A file counts as repaired or run only after it has counted as opened, so neither number exceeds
// the first.
struct Tally {
    int opened = 0;
    int repaired = 0;
    int ran = 0;
};

// Its frames are long, so that the screens' animations take few of them.
class Visitor : public Driver {
public:
    Visitor() : Driver({.rig = {.screen = {568, 320}}}) {}

    void tryFile(const std::string& text, Tally& tally) {
        // A file that the library does not list ends the visit here, and must still be there byte
        // for byte.
        putIntoLibrary(text);
        if (!shows(modelName))
            return require(host().files().read(path()) == text, "An unlisted file was changed");
        goTo(sceneNames::editScene, modelName);
        require(app().quibraEngine.model(), "The model did not open");
        ++tally.opened;
        requireInvariants(app());
        tally.ran += drawAndRun();
        // Counted while the model is open, to be compared with the file that going back has saved.
        const std::size_t elementCount = app().quibraEngine.model()->elements().size();
        goTo(sceneNames::modelLibrary, "back");
        checkSavedFile(elementCount);
        // The old backup was removed before the visit, so one found here comes from this file.
        if (const auto backup = host().files().read(path() += ".bak")) {
            require(backup == text, "The backup is not the original");
            ++tally.repaired;
        }
    }

    // Returns a fresh Path, so callers may append to it with += without harm.
    Path path() { return app().modelManager.pathOf(modelName); }

private:
    void putIntoLibrary(const std::string& text) {
        host().files().remove(path() += ".bak");
        host().files().write(path(), text);
        runtime().raise(ApplicationResume{});
        frame(1s);
    }

    // Both touches go in before a single frame, and there is no wait for the tap delay as in
    // Rig::tap(). The loop runs a frame before it asks about the change of scene, since the tap
    // has to be handled first.
    void quickTap(std::string_view label) {
        const Point point = centreOf(label);
        runtime().input.postTouch(0, Phase::Began, point);
        runtime().input.postTouch(0, Phase::Ended, point);
        do {
            frame(400ms);
        } while (app().scenes.isChanging());
        frame(400ms);
    }

    void goTo(std::string_view scene, std::string_view label) {
        quickTap(label);
        require(app().scenes.currentSceneName() == scene, "A tap did not lead to its screen");
    }

    // Tells whether the model was well enough to run.
    bool drawAndRun() {
        // Ends on the edit screen either way: a model that does not run never left it, and one
        // that runs is brought back.
        quickTap("play");
        const bool runs = app().simulation.state() != RunState::Idle;
        for (int i = 0; runs && i < framesOfRunning; ++i)
            frame(i == 0 ? 2s : framePeriod);
        render();
        if (runs)
            goTo(sceneNames::editScene, "back");
        return runs;
    }

    void checkSavedFile(std::size_t elementCount) {
        const std::optional<Json> saved = loadJSONData(host().files(), path());
        require(saved && saved->contains("visualScale"), "The model was not saved");
        // Opening has mended the spoilt file, so what was saved from it must need no repair and
        // have as many elements as the open model.
        const CheckedDocument read = readDocument(*saved, runtime().random);
        require(!read.somethingWasRepaired && read.document.elements.size() == elementCount,
                "The saved model does not read back whole");
    }
};

void fuzz(int firstCase, int caseCount, Watchdog& watchdog) {
    const std::vector<std::string> models = validModels();
    std::optional<Visitor> visitor;
    Tally tally;
    for (int done = 0; done < caseCount; ++done) {
        // emplace() destroys the old app before it makes the new one, so two never exist at once.
        if (done % casesPerLaunch == 0)
            visitor.emplace();
        // The seed is the case's number, not its place in the run: case 1234 gets the same file
        // when a run starts there.
        Random random(firstCase + done);
        const std::string text = mutated(random.pick(models), random);
        // Noted before the visit, so that a failure is reported with the file that led to it.
        watchdog.watch("Case " + std::to_string(firstCase + done) + ", this file:\n" + text);
        visitor->tryFile(text, tally);
    }
    std::cout << caseCount << " files: " << tally.opened << " opened, " << tally.repaired
              << " of them repaired, " << tally.ran << " run\n";
}

} // namespace

int fuzzDocuments(int firstCase, int caseCount) {
    // bind_front() leaves open the last parameter, the Watchdog that supervise() passes.
    return Watchdog::supervise(std::bind_front(fuzz, firstCase, caseCount));
}

} // namespace quibra
