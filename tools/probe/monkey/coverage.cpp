/*
 * Keeps a tally of where random gestures have led, by comparing the app after each gesture with
 * the previous look. Names of scenes, landmarks and kinds gather in one set, while repeated events
 * are counted by label. The summary sets the names seen against the full lists, so that it also
 * tells what was missed. Because it works by differences, note has to be called after every
 * gesture, or changes in between merge into one.
 */
#include "probe/monkey/coverage.hpp"

#include "DUV/quibraEngine/elements/pipe/pipe.hpp"
#include "driver/driver.hpp"
#include "probe/monkey/targets.hpp"
#include "scenes/sceneNames.hpp"

namespace quibra {
namespace {

using namespace std::string_view_literals;

// The screens, and the overlays and panels by the name of something that shows only in them.
constexpr std::array landmarks{sceneNames::welcomeScreen,
                               sceneNames::launchScreen,
                               sceneNames::termsScreen,
                               sceneNames::modelLibrary,
                               sceneNames::editScene,
                               sceneNames::playScene,
                               "accept name"sv,
                               "rename"sv,
                               "supporters"sv,
                               "closeHelp"sv,
                               "moreControlsMenu"sv,
                               "property editor"sv,
                               "curve editor"sv,
                               "settings card"sv,
                               "graphPanel"sv,
                               "expandedGraph"sv};

// As in "2/3 kinds (not pipe)".
std::string shareSeen(const auto& names, const auto& seen, const std::string& noun) {
    // With two of three names missed the result reads like "1/3 kinds (not pipe, step)"; with none
    // missed there are no brackets.
    std::size_t count = 0;
    std::string missed;
    for (const std::string_view name : names) {
        if (seen.contains(name))
            ++count;
        else
            missed.append(missed.empty() ? " (not " : ", ").append(name);
    }
    return std::to_string(count) + '/' + std::to_string(names.size()) + ' ' + noun + missed +
           (missed.empty() ? "" : ")");
}

} // namespace

void Coverage::note(Driver& driver) {
    App& app = driver.app();
    const std::string& scene = app.scenes.currentSceneName();
    seen_.insert(scene);
    // The exchange must stand first, so that it runs whatever the scene is. Behind the other test,
    // leaving the play scene would go unrecorded and a second run would not count.
    if (std::exchange(lastScene_, scene) != scene && scene == sceneNames::playScene)
        ++counts_["runs"];
    for (const DisplayObject* object : showingObjects(driver.stage().root())) {
        if (std::ranges::count(landmarks, object->name()) > 0 && driver.shows(object->name()))
            seen_.insert(object->name());
    }
    if (const Model* model = app.quibraEngine.model())
        noteModel(*model);
}

void Coverage::noteModel(const Model& model) {
    // A model seen for the first time brings elements from its file. They are only stored as the
    // base for the next look, and add neither to the kinds seen nor to the counts.
    const bool isSameModel = lastModel_.get() == &model;
    lastModel_ = model;
    std::set<const QuibraElement*> elements;
    for (const auto& element : model.elements()) {
        // An element still being drawn is left out of the stored set too, so it counts once, at
        // the look that finds it finished.
        if (!element->isFinished())
            continue;
        elements.insert(element.get());
        if (isSameModel && !lastElements_.contains(element.get())) {
            seen_.emplace(traitsOf(element->kind()).name);
            ++counts_[element->kind() == Kind::Connector ? "connectors drawn" : "elements made"];
        }
    }
    lastElements_ = std::move(elements);

    int heldEnds = 0;
    // Each end held adds one, so a pipe between two elements adds 2.
    for (const Pipe* pipe : model.all<Pipe>())
        heldEnds += (pipe->source() != nullptr) + (pipe->sink() != nullptr);
    // Counts looks at which the number rose, not ends: going from 1 to 3 adds one. The exchange
    // comes first so that a newly opened model, or a pipe let go, also sets the base for the next
    // comparison.
    if (std::exchange(lastHeldEnds_, heldEnds) < heldEnds && isSameModel)
        ++counts_["pipes attached"];
}

// Counts follow in the alphabetical order of their labels. What never happened has no entry and is
// left out, not shown as 0.
std::string Coverage::summary() const {
    std::array<std::string_view, kinds.size()> kindNames;
    std::ranges::transform(kinds, kindNames.begin(), &KindTraits::name);
    std::string line = shareSeen(landmarks, seen_, "screens and panels") + ", " +
                       shareSeen(kindNames, seen_, "kinds");
    for (const auto& [what, count] : counts_)
        line += ", " + std::to_string(count) + ' ' + what;
    return line;
}

} // namespace quibra
