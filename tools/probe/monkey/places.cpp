/*
 * Works out where in the app the monkey is from the current scene, the overlay, the keyboard focus
 * and what shows in the layers. findWayToLibrary uses this in a loop: answer alerts, let the app
 * settle, check it, and try one way out if the library is not reached yet. It looks at the screen
 * anew on each round, as one step may uncover another panel.
 */
#include "probe/monkey/places.hpp"

#include "driver/driver.hpp"
#include "probe/monkey/settling.hpp"
#include "probe/monkey/targets.hpp"
#include "scenes/sceneNames.hpp"

namespace quibra {
namespace {

// The order counts: where several exits are open, the earliest name here is taken.
constexpr std::array exits{"closeHelp", "agree", "close curve editor", "close editor", "close",
                           "chevron",   "back"};

bool showsSomething(Group& layer) {
    const Size screen = layer.stage().size();
    // Drawn in by one unit on each side, so that a panel parked at the very edge doesn't count as
    // showing. Groups don't count either, only what they hold.
    const Box inside = Box{0, 0, screen.width, screen.height}.widened(-1, -1);
    return std::ranges::any_of(showingObjects(layer), [&](const DisplayObject* object) {
        return !dynamic_cast<const Group*>(object) && object->contentBounds().intersects(inside);
    });
}

// Stricter than placeOf, which says Library even while a modal panel lies over it or the scenes
// are changing.
bool isInClearLibrary(Driver& driver) {
    App& app = driver.app();
    return placeOf(driver) == Place::Library && !app.scenes.isChanging() &&
           !app.quibraEngine.model() && !showsSomething(app.layers.sidePanels) &&
           !showsSomething(app.layers.controls) && !showsSomething(app.layers.modal);
}

// What has no button to leave by closes on a tap, or a double tap, beside it.
void tryToLeave(Driver& driver, Random& random) {
    if (const auto exit = anyExit(driver, random))
        return driver.tap(exit->point);
    // The launch screen waits for as long as its icon is turned over.
    if (const auto signatures = targetNamed(driver.stage(), "signatures", random))
        return driver.doubleTap(signatures->point);
    const Point beside = anywhere(driver.stage(), random);
    random.chance(0.5) ? driver.tap(beside) : driver.doubleTap(beside);
}

} // namespace

// The first match wins, so the order is part of the answer: a focused field makes any scene
// Typing, and a panel over the edit scene hides the Canvas.
Place placeOf(Driver& driver) {
    App& app = driver.app();
    const std::string& scene = app.scenes.currentSceneName();
    if (driver.runtime().input.keyboardFocus())
        return Place::Typing;
    if (driver.shows("closeHelp"))
        return Place::Other;
    if (scene == sceneNames::modelLibrary && !app.scenes.overlay())
        return Place::Library;
    if (showsSomething(app.layers.modal) || app.scenes.overlay())
        return Place::Panel;
    if (scene == sceneNames::editScene)
        return showsSomething(app.layers.sidePanels) ? Place::Panel : Place::Canvas;
    return scene == sceneNames::playScene ? Place::Run : Place::Other;
}

std::optional<Target> anyExit(Driver& driver, Random& random) {
    for (const char* name : exits) {
        if (auto exit = targetNamed(driver.stage(), name, random))
            return exit;
    }
    return std::nullopt;
}

bool findWayToLibrary(Driver& driver, Random& random) {
    for (int attempt = 0; attempt < 100; ++attempt) {
        // Answering one alert may open the next, so this goes on until none is left.
        while (driver.host().openAlert())
            driver.host().answerAlert(0);
        settle(driver);
        requireSettled(driver);
        if (isInClearLibrary(driver))
            return true;
        // In a library that isn't clear yet, the round only lets time pass.
        if (placeOf(driver) != Place::Library)
            tryToLeave(driver, random);
    }
    return false;
}

} // namespace quibra
