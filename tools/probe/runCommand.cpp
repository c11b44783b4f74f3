/*
 * Plays one model file in an app driven by simulated touches and prints the result as JSON.
 * runCommand reads the file and hands its text to a ProbeRun, whose constructor places it among
 * the app's documents, opens it by its tile and plays it until it stops or reaches the frame
 * limit. The screenshot, the saved model and the report are then taken from the state that play
 * left behind. A failed write returns before any JSON is printed.
 */
#include "probe/runCommand.hpp"

#include "DUV/quibraEngine/elements/container/container.hpp"
#include "driver/driver.hpp"
#include "driver/frameTimes.hpp"
#include "modules/modelNames.hpp"
#include "scenes/modelLibrary/looks.hpp"
#include "scenes/modelLibrary/tile.hpp"
#include "scenes/sceneNames.hpp"

#include <nlohmann/json.hpp>

#include <fstream>
#include <iostream>

namespace quibra {
namespace {

// Over four hours of the app's time: a run that is still going by then is reported as running.
constexpr std::uint64_t mostFrames = 1'000'000;

// By its class, since a model may be named like anything else on the screen.
const Tile* findModelTile(const Group& group) {
    // Searches depth first in child order; a tile without a model is passed over.
    for (const auto& child : group.children()) {
        if (const auto* tile = dynamic_cast<const Tile*>(child.get()); tile && tile->model())
            return tile;
        const auto* inner = dynamic_cast<const Group*>(child.get());
        if (const Tile* tile = inner ? findModelTile(*inner) : nullptr)
            return tile;
    }
    return nullptr;
}

// Construction does the whole run, so the other public methods see it finished. The options are
// held by reference and must outlive the object.
class ProbeRun {
public:
    ProbeRun(const ProbeOptions& options, const std::string& name, std::string fileText)
        : options_(options), name_(name),
          driver_({.rig = options.rig, .documents = {{modelFileName(name), std::move(fileText)}}}),
          engine_(driver_.app().quibraEngine), simulation_(driver_.app().simulation) {
        driver_.allowErrors();
        if (open())
            play();
    }

    bool saveShot(const Path& path) { return driver_.savePng(path); }
    // A file that did not open leaves nothing to write.
    bool saveModel(const Path& path);
    Json report();

private:
    bool open();
    void play();
    bool isGoing() const;
    void countParticles();
    std::string_view outcome() const;

    const ProbeOptions& options_;
    std::string name_;
    // Must stay declared before engine_ and simulation_, which refer into its app and are
    // initialised after it.
    Driver driver_;
    QuibraEngine& engine_;
    const Simulation& simulation_;
    int peakParticles_ = 0;
    FrameTimes frameTimes_;
};

bool ProbeRun::open() {
    // In a single column the tile comes second, and may have to be scrolled into sight.
    const ScaleManager& screen = driver_.app().scaleManager;
    if (screen.sW < 2 * tileSize.width) {
        driver_.drag(screen.at(0.5, 0.95), screen.at(0.5, 0));
        driver_.wait(2s);
    }
    // Looked up only after any scrolling, since the tap goes to the bounds the tile has now.
    const Tile* tile = findModelTile(driver_.app().layers.scenes);
    if (!tile)
        return false;
    driver_.tap(tile->contentBounds().centre());
    driver_.waitForScene(sceneNames::editScene);
    driver_.wait(500ms);
    return engine_.model() != nullptr;
}

void ProbeRun::play() {
    using WallClock = std::chrono::steady_clock;
    driver_.press(driver_.centreOf("images/playButton_grand.png"));
    driver_.release();
    // Counted before the first frame as well, so that the peak holds even with --frames 0.
    countParticles();
    while (isGoing() && frameTimes_.count() < options_.frames.value_or(mostFrames)) {
        // With --draw the measured time includes rendering; counting particles stays outside it.
        const auto start = WallClock::now();
        driver_.frame();
        if (options_.draw)
            driver_.render();
        frameTimes_.add(
            std::chrono::duration<double, std::milli>(WallClock::now() - start).count());
        countParticles();
    }
    // Lets the toast about an unhealthy model come into sight.
    if (simulation_.state() == RunState::Idle)
        driver_.wait(1s);
}

bool ProbeRun::isGoing() const {
    // Ended alone does not stop the loop: frames go on until the simulation is at rest or the
    // limit is reached.
    const RunState state = simulation_.state();
    return state != RunState::Idle && state != RunState::Overwhelmed && !simulation_.isAtRest();
}

void ProbeRun::countParticles() {
    peakParticles_ = std::max(peakParticles_, engine_.fluidInfra().getParticleCount());
}

std::string_view ProbeRun::outcome() const {
    // Tested first, because without a model the state says nothing about the file. A run cut off
    // by --frames while still going falls through to "running".
    if (!engine_.model())
        return "refused";
    switch (simulation_.state()) {
    case RunState::Idle:
        return "unhealthy";
    case RunState::Ended:
        return "ended";
    case RunState::Overwhelmed:
        return "tooManyParticles";
    default:
        return "running";
    }
}

bool ProbeRun::saveModel(const Path& path) {
    if (!engine_.model())
        return true;
    if (!engine_.saveCurrentModel())
        return false;
    const auto text = driver_.host().files().read(driver_.app().modelManager.pathOf(name_));
    // Flushing before the test brings out write errors that the stream's destructor would swallow.
    // A path that can't be opened gives false as well.
    return text && (std::ofstream(path, std::ios::binary) << *text).flush();
}

Json ProbeRun::report() {
    // The JSON writer turns what is not finite into null.
    Json runData = Json::object();
    for (const Node* node : simulation_.runArray())
        runData[node->title()] = node->runData();
    Json containers = Json::object();
    if (const Model* model = engine_.model()) {
        for (const Container* tank : model->all<Container>())
            containers[tank->title()] = {{"particles", tank->particleBalance()},
                                         {"correcting", tank->isCorrecting()}};
    }
    // The library reads these braces as an object because each inner list is a pair that starts
    // with a string.
    return {{"outcome", outcome()},
            {"runData", std::move(runData)},
            {"containers", std::move(containers)},
            {"peakParticles", peakParticles_},
            {"unhandledErrors", driver_.errors().size()},
            {"frameMs",
             {{"median", frameTimes_.median()},
              {"p99", frameTimes_.p99()},
              {"max", frameTimes_.max()}}}};
}

} // namespace

// Needs at least one operand, and uses only the first.
int runCommand(const ProbeOptions& options) {
    const Path file = options.operands.front();
    std::optional<std::string> text = FileSystem().read(file);
    if (!text)
        return probeFailure("can't read " + file.string());

    ProbeRun run(options, harmlessModelName(file.stem().string()), std::move(*text));
    if (options.shot && !run.saveShot(*options.shot))
        return probeFailure("can't write " + options.shot->string());
    if (options.save && !run.saveModel(*options.save))
        return probeFailure("can't write " + options.save->string());
    // Prints on one line; bytes that are not valid UTF-8, say in a title, are replaced where the
    // default handler would throw.
    std::cout << run.report().dump(-1, ' ', false, Json::error_handler_t::replace) << '\n';
    return EXIT_SUCCESS;
}

} // namespace quibra
