#include "fuzz/killCheck.hpp"

#include "driver/childProcess.hpp"
#include "driver/modelDriver.hpp"
#include "modules/jsonFile.hpp"
#include "modules/modelNames.hpp"

#include <nlohmann/json.hpp>

#include <atomic>
#include <csignal>
#include <iostream>
#include <thread>

namespace quibra {
namespace {

using WallClock = std::chrono::steady_clock;

constexpr std::size_t elementCount = 20;
// A large file takes longer to write.
constexpr std::size_t descriptionBytes = 20'000;

// Every save is of a new edition of the model, whose number all of its elements hold.
struct Progress {
    std::atomic<int> begun;
    std::atomic<int> finished;
};

std::string firstEdition() {
    std::vector<Sketch> elements;
    for (std::size_t i = 0; i < elementCount; ++i) {
        elements.push_back(sketches::auxiliary(std::to_string(i), 0)
                               .withText("description", std::string(descriptionBytes, 'x')));
    }
    return modelFile(elements);
}

// The app dies by its own hand, since a parent on a busy machine would seldom wake in time.
void killAfter(WallClock::duration delay) {
    std::thread([due = WallClock::now() + delay] {
        std::this_thread::sleep_until(due);
        std::raise(SIGKILL);
    }).detach();
}

// The first save shows how long a write takes; the kill comes that share of the way into the next.
void saveUntilKilled(const Path& dataFolder, double share, Progress& progress) {
    ModelDriver app(firstEdition(), {.rig = {.dataFolder = dataFolder}});
    const Scope listening;
    WallClock::time_point start;
    WallClock::duration writeTime{};
    app.host().files().changing.connect(listening, [&] {
        if (++progress.begun == 2)
            killAfter(std::chrono::round<WallClock::duration>(writeTime * share));
        start = WallClock::now();
    });
    for (int edition = 1;; ++edition) {
        for (Node* node : app.model().all<Node>())
            node->setInitValue(edition);
        app.runtime().raise(ApplicationSuspend{});
        writeTime = WallClock::now() - start;
        progress.finished = edition;
    }
}

// Nothing unless the folder holds just the one model, and all of it is of one edition.
std::optional<int> editionIn(const Path& documents) {
    const FileSystem files;
    const auto isAModel = [](const auto& entry) { return modelNameOf(entry.name).has_value(); };
    const auto saved = loadJSONData(files, documents / modelFileName(ModelDriver::modelName));
    if (!saved || std::ranges::count_if(files.list(documents), isAModel) != 1)
        return std::nullopt;
    Random random(0);
    const std::vector<ElementRecord> records = readDocument(*saved, random).document.elements;
    const auto isWhole = [&](const ElementRecord& record) {
        return record.node.initValue == records.front().node.initValue &&
               record.description.value_or("").size() == descriptionBytes;
    };
    if (records.size() != elementCount || !std::ranges::all_of(records, isWhole))
        return std::nullopt;
    return static_cast<int>(records.front().node.initValue);
}

} // namespace

int killInMidSave(int killCount) {
    Random random(1);
    int oldOnes = 0;
    int newOnes = 0;
    while (oldOnes + newOnes < killCount) {
        const TemporaryFolder data;
        const SharedMemory<Progress> progress;
        // Mostly early, since the later part of a write is only the wait for the disk.
        const double share = std::pow(random.unit(), 2);
        const auto end = runInChildProcess([&] { saveUntilKilled(data.path(), share, *progress); });
        const std::optional<int> edition = editionIn(data.path() / "Documents");
        if (end.signal != SIGKILL ||
            (edition != progress->begun && edition != progress->finished)) {
            std::cout << "The model is not whole after kill " << oldOnes + newOnes + 1 << '\n';
            return 1;
        }
        if (progress->begun != progress->finished)
            ++(edition == progress->begun ? newOnes : oldOnes);
    }
    std::cout << killCount << " kills in mid-write left the old model " << oldOnes
              << " times and the new one " << newOnes << " times, always whole\n";
    return 0;
}

} // namespace quibra
