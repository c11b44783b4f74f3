#include "scenes/play/playControls.hpp"

#include "DUV/quibraEngine/canvasView.hpp"
#include "DUV/quibraEngine/graphs/graphManager.hpp"
#include "modules/ui.hpp"
#include "scenes/furniture.hpp"

namespace quibra {
namespace {

constexpr double chevronWidth = 36;

// In shares of the screen's width.
struct Places {
    double time;
    double play;
    double reset;
    double fit;
};
constexpr Places home{0.25, 0.5, 0.65, 0.8};
constexpr Places aside{0.2, 0.35, 0.47, 0.57};

Image& addControl(Group& row, std::string name, std::string picture, double x) {
    return addButton(row, std::move(name), std::move(picture), {x, buttonRowInset});
}

} // namespace

PlayControls::PlayControls(Stage& stage, const Ui& ui)
    : Group(stage), back(addBackButton(*this, ui.screen)),
      graph(addControl(*this, "graph", "images/graphButtonWBuffer.png", rightColumnX(ui.screen))),
      play(addControl(*this, "play", "images/playButtonWBuffer.png", home.play * ui.screen.sW)),
      pause(addControl(*this, "pause", "images/pauseButtonWBuffer.png", play.x())),
      reset(addControl(*this, "reset", "images/resetButtonWBuffer.png", home.reset * ui.screen.sW)),
      fit(addControl(*this, "fit", "images/fitToScreen.png", home.fit * ui.screen.sW)),
      chevron(addControl(*this, "chevron", "images/rightChevronWBuffer.png",
                         ui.screen.sW + chevronWidth)),
      timerGroup(add<TimeDisplay>()), ui_(ui) {
    chevron.fitWidth(chevronWidth);
    chevron.setAnchor(anchors::right);
    chevron.setY(0.4 * chevron.size().height);
    timerGroup.setPosition({home.time * ui.screen.sW, 22});
}

void PlayControls::arrange(bool besidePanel) {
    constexpr Duration slideTime = GraphManager::slideTime;
    Transitions& transitions = ui_.runtime.transitions;
    const double sW = ui_.screen.sW;
    const Places& places = besidePanel ? aside : home;

    transitions.to(timerGroup, 250ms, {.x = places.time * sW});
    transitions.to(play, slideTime, {.x = places.play * sW});
    transitions.to(pause, slideTime, {.x = places.play * sW});
    transitions.to(reset, slideTime, {.x = places.reset * sW});
    transitions.to(fit, slideTime, {.x = places.fit * sW, .alpha = besidePanel ? 0 : 1});
    transitions.to(chevron, slideTime,
                   {.x = besidePanel ? (1 - sidePanelShare) * sW : sW + chevronWidth});

    transitions.cancel(graph);
    graph.setAlpha(0);
    if (!besidePanel)
        transitions.to(graph, 10ms, {.alpha = 1}).delayedBy(slideTime);
}

} // namespace quibra
