/*
 * Lets the app run for a while and then compares its scene with the canvas mode, the run, and the
 * things that show. requireSettled reads the scene once and hands the result to two helpers, and
 * the first disagreement throws. settle has to come first, because a change still under way would
 * look like a disagreement.
 */
#include "probe/monkey/settling.hpp"

#include "driver/driver.hpp"
#include "driver/invariants.hpp"
#include "platform/controls/textEditor.hpp"
#include "probe/monkey/targets.hpp"
#include "scenes/sceneNames.hpp"

namespace quibra {
namespace {

void requireModeToMatchScreen(Driver& driver, bool isEditing, bool isPlaying) {
    App& app = driver.app();
    const CanvasMode mode = app.quibraEngine.editSession().mode();
    const bool editsElement = mode == CanvasMode::AdvanceSelect;
    // An equality fails in both directions: play mode on another screen, or the play screen in
    // another mode. The tests below of the form "isEditing || !..." bind one way only, so the edit
    // screen may show its settings card or not.
    require((mode == CanvasMode::Play) == isPlaying, "The play mode and its screen disagree");
    require((app.simulation.state() != RunState::Idle) == isPlaying,
            "The run and its screen disagree");
    require(driver.shows("property editor") == editsElement,
            "The property editor and its mode disagree");
    // On the edit screen the tab must show, except in AdvanceSelect, where it must be gone; on
    // other screens it must not show.
    require(driver.shows("modelNameTab") == (isEditing && !editsElement),
            "The edit screen's controls and the mode disagree");
    require(isEditing || !(editsElement || driver.shows("settings card") || driver.shows("undo")),
            "A part of the edit screen has outlived it");
    require(isPlaying || !(driver.shows("graphPanel") || driver.shows("expandedGraph")),
            "A graph has outlived the play screen");
}

void requireNothingLeftOver(Driver& driver, bool isPlaying) {
    QuibraEngine& engine = driver.app().quibraEngine;
    // Stays 0 without a model, and the canvas must then be empty. Elements not yet finished are
    // left out, so a visual of theirs on the canvas counts as one too many.
    std::size_t finished = 0;
    if (const Model* model = engine.model())
        finished = std::ranges::count_if(model->elements(), &QuibraElement::isFinished);
    require(isPlaying || !driver.app().simulation.isPaused(),
            "The run is paused with no play screen");
    require(engine.canvas().visualsGroup().children().size() == finished,
            "The canvas shows what is no part of the model");
    require(isPlaying || engine.fluidInfra().getParticleCount() == 0,
            "Liquid has outlived its run");
    require(!driver.shows("dragImage"), "A tool is still being dragged");
    const auto isEdited = [](const DisplayObject* object) {
        const auto* editor = dynamic_cast<const TextEditor*>(object);
        return editor && editor->isEditing();
    };
    // Holds without any focus; with one, some text editor that shows must be in the middle of
    // editing.
    require(!driver.runtime().input.keyboardFocus() ||
                std::ranges::any_of(showingObjects(driver.stage().root()), isEdited),
            "The keys go to a field that does not show");
}

} // namespace

void settle(Driver& driver) {
    // Twenty frames of 50 ms rather than one of a second, so that what one frame starts can go on
    // in the next.
    for (int frame = 0; frame < 20; ++frame)
        driver.frame(50ms);
}

void requireSettled(Driver& driver) {
    App& app = driver.app();
    const bool isEditing = app.scenes.currentSceneName() == sceneNames::editScene;
    const bool isPlaying = app.scenes.currentSceneName() == sceneNames::playScene;
    // Goes both ways: the edit and play screens need a model, and every other scene must have
    // none.
    require((app.quibraEngine.model() != nullptr) == (isEditing || isPlaying),
            "Whether a model is open disagrees with the screen");
    requireModeToMatchScreen(driver, isEditing, isPlaying);
    requireNothingLeftOver(driver, isPlaying);
}

} // namespace quibra
