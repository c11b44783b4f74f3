// The screen on which a model runs. The run belongs to the simulation; this screen starts it when
// it shows, ends it when it hides, and offers the controls in between.
#pragma once

#include "scenes/play/playControls.hpp"
#include "scenes/screenServices.hpp"

namespace quibra {

class GraphManager;
class QuibraEngine;
class Simulation;
enum class RunState;

// The simulation must have been prepared when it is gone to.
class PlayScene : public Scene {
public:
    PlayScene(Group& view, const ScreenServices& services, QuibraEngine& engine,
              Simulation& simulation, GraphManager& graphManager);

private:
    void willShow() override;
    void didShow() override;
    void willHide() override;

    void followSimulation();
    void showControlsFor(RunState state);
    void attachListeners();

    void backTapped();
    void playTapped();
    void pauseTapped();
    void resetTapped();
    void fitTapped();
    void showGraphPanel();
    void hideGraphPanel();

    ScreenServices services_;
    QuibraEngine& engine_;
    Simulation& simulation_;
    GraphManager& graphManager_;
    Rect& background_;
    Displayed<PlayControls> controls_;
};

} // namespace quibra
