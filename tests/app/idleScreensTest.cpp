// A screen on which nothing moves asks for no drawing, so that an idle window costs nothing.
#include "support/launches.hpp"
#include "support/modelTesting.hpp"

namespace quibra {
namespace {

// Whether the screen, once it has settled, asks for no frame to be drawn for a while.
testing::AssertionResult standsStill(Rig& rig) {
    rig.wait(2s);
    rig.render();
    for (int second = 1; second <= 3; ++second) {
        rig.wait(1s);
        if (rig.stage().needsRedraw())
            return testing::AssertionFailure() << "it redraws in second " << second;
    }
    return testing::AssertionSuccess();
}

TEST(IdleScreens, AskForNoDrawing) {
    Driver library({.rig = tablet});
    EXPECT_TRUE(standsStill(library)) << "the library";

    ModelDriver app(modelFile({container("tank", 20), pipe("outflow").from("tank")},
                              Sketch().with("_stopTime", 5)));
    EXPECT_TRUE(standsStill(app)) << "the edit screen";
    app.playToEnd();
    EXPECT_TRUE(standsStill(app)) << "the play screen after a run";
    app.tap("graph");
    EXPECT_TRUE(standsStill(app)) << "the graphs";
}

} // namespace
} // namespace quibra
