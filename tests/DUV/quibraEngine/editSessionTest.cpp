/*
 * Plays one long session of gestures and compares the mode changes heard after each with a table.
 * The rows of gestures and expected are paired by index, and each gesture starts in the mode that
 * the one before it left, so a row can't be moved or taken out alone.
 */
#include "scenes/sceneNames.hpp"
#include "support/modelTesting.hpp"
#include "support/panels.hpp"

namespace quibra {
namespace {

using Change = std::pair<CanvasMode, CanvasMode>;
using enum CanvasMode;

// Each gesture, and the changes of mode that it leads to, from and to.
TEST(EditSession, TellsOfEveryIntentOnceWithTheModeThatItLeaves) {
    auto app = editing({auxiliary("a").at(0.1, 0), auxiliary("b").at(-0.15, 0)});
    std::vector<Change> heard;
    Scope listening;
    // The handler holds a reference to heard, and the connection is tied to listening, which is
    // declared later and so is destroyed first.
    app.editSession().modeChanged.connect(
        listening, [&](CanvasMode from, CanvasMode to) { heard.emplace_back(from, to); });
    const auto doubleTapCanvas = [&] {
        app.doubleTap({500, 650});
        app.wait(300ms);
    };

    const std::pair<std::string, std::function<void()>> gestures[]{
        {"a tool", [&] { app.tap(app.toolPoint("auxTool")); }},
        {"the arrow", [&] { app.tap(app.toolPoint("arrowTool")); }},
        {"a double tap", doubleTapCanvas},
        {"a double tap with no tool", doubleTapCanvas},
        {"a hold of the bin", [&] { app.hold(app.centreOf("delete"), 1050ms); }},
        {"a tool after the bin", [&] { app.tap(app.toolPoint("auxTool")); }},
        {"opening", [&] { openEditor(app, "a"); }},
        {"opening another", [&] { openEditor(app, "b"); }},
        {"opening it again", [&] { openEditor(app, "b"); }},
        {"closing", [&] { closeEditor(app); }},
        {"play",
         [&] {
             // Waiting for the scene lets the changes made on the way be heard in this row and not
             // in the next.
             app.tap("play");
             app.waitForScene(sceneNames::playScene);
         }},
        {"a double tap in the run", doubleTapCanvas},
        {"opening in the run", [&] { openEditor(app, "a"); }},
        {"back",
         [&] {
             app.tap("back");
             app.waitForScene(sceneNames::editScene);
         }},
    };
    // A change is told even if the mode stays the same, as in None to None. In a run, double taps
    // and opening an editor tell nothing, hence the two empty rows.
    const std::vector<std::vector<Change>> expected{
        {{None, Create}},
        {{Create, Connect}},
        {{Connect, None}},
        {{None, None}},
        {{None, ContinuousDelete}},
        {{ContinuousDelete, Create}},
        {{Create, AdvanceSelect}},
        {{AdvanceSelect, AdvanceSelect}},
        {{AdvanceSelect, AdvanceSelect}},
        {{AdvanceSelect, None}},
        {{None, None}, {None, Play}},
        {},
        {},
        {{Play, None}, {None, None}},
    };
    for (std::size_t i = 0; i < std::size(gestures); ++i) {
        heard.clear();
        gestures[i].second();
        EXPECT_EQ(heard, expected[i]) << gestures[i].first;
    }
    // Going back has also closed the editor that was opened in the run.
    EXPECT_EQ(app.editSession().opened(), nullptr);
}

} // namespace
} // namespace quibra
