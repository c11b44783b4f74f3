// Runs the model that a driver has open, without the play screen.
#pragma once

#include "support/modelTesting.hpp"

namespace quibra {

inline Sketch steps(double count) {
    return Sketch().with("_stopTime", count);
}

inline Simulation& startRun(ModelDriver& app) {
    Simulation& simulation = app.app().simulation;
    EXPECT_TRUE(simulation.prepare());
    app.canvas().setMode(CanvasMode::Play);
    simulation.start();
    return simulation;
}

inline void finishRun(ModelDriver& app) {
    EXPECT_TRUE(app.waitUntil([&] { return app.app().simulation.isAtRest(); }));
    EXPECT_EQ(app.runtime().guard.errorCount(), 0);
}

inline void runToEnd(ModelDriver& app) {
    startRun(app);
    finishRun(app);
}

inline void runUntil(ModelDriver& app, double time) {
    EXPECT_TRUE(app.waitUntil([&] { return app.model().timeCount >= time; }));
}

} // namespace quibra
