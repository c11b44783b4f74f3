// Runs the model that a driver has open, without the play screen.
#pragma once

#include "support/modelTesting.hpp"

namespace quibra {

inline Sketch steps(double count) {
    return Sketch().with("_stopTime", count);
}

inline Simulation& startRun(ModelDriver& app) {
    Simulation& simulation = app.simulation();
    EXPECT_TRUE(simulation.prepare());
    app.editSession().enterRun(simulation);
    simulation.start();
    return simulation;
}

inline void runToEnd(ModelDriver& app) {
    startRun(app);
    app.waitForEnd();
}

} // namespace quibra
