#include "scenes/play/playScene.hpp"

#include "DUV/quibraEngine/graphs/graphManager.hpp"
#include "DUV/quibraEngine/quibraEngine.hpp"
#include "DUV/quibraEngine/run/simulation.hpp"
#include "modules/effects.hpp"
#include "scenes/furniture.hpp"
#include "scenes/sceneNames.hpp"

namespace quibra {

PlayScene::PlayScene(Group& view, const ScreenServices& services, QuibraEngine& engine,
                     Simulation& simulation, GraphManager& graphManager)
    : Scene(view), services_(services), engine_(engine), simulation_(simulation),
      graphManager_(graphManager), background_(addBackdrop(view, colors::paper)),
      controls_(services.ui.layers.controls.add<PlayControls>(services.ui)) {
    controls_->setAlpha(0);
}

void PlayScene::willShow() {
    services_.ui.runtime.transitions.cancel(*controls_);
    controls_->setAlpha(1);
    controls_->back.setVisible(false);
    showControlsFor(RunState::Preparing);
    followSimulation();
    attachListeners();

    engine_.saveCurrentModel();
    if (const Model* model = engine_.model())
        background_.setFill(model->settings.bkgColour);
    engine_.canvas().activate();
    engine_.canvas().view().fitToScreen();
}

void PlayScene::didShow() {
    engine_.editSession().enterRun(simulation_);
    simulation_.start();
}

void PlayScene::willHide() {
    controls_->timerGroup.setVisible(false);
    simulation_.leave();
    hideGraphPanel();
    services_.ui.runtime.transitions.to(*controls_, 150ms, {.alpha = 0});
    engine_.canvas().deactivate();
    engine_.editSession().leaveRun();
}

void PlayScene::followSimulation() {
    simulation_.stateChanged.connect(whileShown(),
                                     [this](RunState state) { showControlsFor(state); });
    simulation_.runBegan.connect(whileShown(), [this] { controls_->back.setVisible(true); });
    simulation_.timeChanged.connect(whileShown(), [this](const std::optional<std::string>& time) {
        controls_->timerGroup.show(time);
    });
}

void PlayScene::showControlsFor(RunState state) {
    if (state == RunState::Idle || state == RunState::Overwhelmed)
        return;
    const bool isStill = state == RunState::Paused || isOver(state);
    controls_->play.setVisible(isStill);
    controls_->pause.setVisible(!isStill);
    if (!isOver(state))
        controls_->reset.setVisible(isStill);
}

// They end when the screen starts to hide, so that a fading control takes no tap.
void PlayScene::attachListeners() {
    const std::pair<Image&, void (PlayScene::*)()> buttons[]{
        {controls_->back, &PlayScene::backTapped},
        {controls_->graph, &PlayScene::showGraphPanel},
        {controls_->play, &PlayScene::playTapped},
        {controls_->pause, &PlayScene::pauseTapped},
        {controls_->reset, &PlayScene::resetTapped},
        {controls_->fit, &PlayScene::fitTapped},
        {controls_->chevron, &PlayScene::hideGraphPanel},
    };
    for (const auto& [button, action] : buttons) {
        effects::click(button, services_.ui.runtime.input, whileShown());
        effects::onTap(button, whileShown(), std::bind_front(action, this));
    }
}

void PlayScene::backTapped() {
    services_.scenes.gotoScene(sceneNames::editScene);
}

void PlayScene::playTapped() {
    controls_->back.setVisible(!isOver(simulation_.state()));
    simulation_.resume();
}

void PlayScene::pauseTapped() {
    simulation_.pause();
}

void PlayScene::resetTapped() {
    controls_->back.setVisible(false);
    simulation_.restart();
}

void PlayScene::fitTapped() {
    engine_.canvas().view().fitToScreen();
}

void PlayScene::showGraphPanel() {
    controls_->arrange(true);
    graphManager_.showPanel();
    engine_.canvas().view().graphShown();
}

void PlayScene::hideGraphPanel() {
    controls_->arrange(false);
    graphManager_.hidePanel();
    engine_.canvas().view().graphHidden();
}

} // namespace quibra
