/*
 * Drives auxiliaries, sliders, switches and pulses through simulated touches in a running editor
 * and checks the values, images and handles that result. A test builds its model with editing(),
 * turns elements into screen points with pointOn(), centreOf() or onScreen(), acts there and reads
 * the element back. The waits and the taps on empty canvas matter, because the mode and selection
 * left by one gesture decide what the next one does.
 */
#include "scenes/sceneNames.hpp"
#include "support/modelTesting.hpp"

namespace quibra {
namespace {

TEST(Auxiliary, IsResizedByItsHandleWhichStaysWhereItWasLeft) {
    auto app = editing({auxiliary("a")});
    const Point centre = app.pointOn("a");
    app.tap(centre);
    app.drag(app.centreOf("handle"), centre - Point{100, 0});
    // The handle ends 100 to the left of the centre and the size grows about that centre, so the
    // width is 2 × 100 = 200.
    EXPECT_NEAR(app.element("a").size().width, 200, 1e-6);
    app.tap({800, 650});
    app.tap(centre);
    EXPECT_THAT(app.centreOf("handle"), IsAt(centre - Point{100, 0}));
    EXPECT_TRUE(app.engine().undoManager().canUndo());
    EXPECT_TRUE(isSound(app));
}

TEST(Slider, ItsKnobSetsTheValueWithoutMovingTheElement) {
    auto app = editing({element(Kind::Slider, "s").with("maxValue", 100).with("_value", 50)});
    app.pinch({512, 200}, 2, {0, -100});
    const Point place = app.element("s").position();
    const double track = 2 * 0.8 * 0.18 * 1024;
    // 13% of the track on a range of 100 is 13, so 50 goes to 37. The track length carries the
    // pinch's factor 2, and the vertical drift of 40 must not count.
    app.drag(app.onScreen(place), app.onScreen(place) - Point{0.13 * track, 40});
    EXPECT_EQ(app.element("s").value(), 37);
    EXPECT_TRUE(app.shows("37"));
    EXPECT_EQ(app.element("s").position(), place);

    app.goBack();
    app.open();
    EXPECT_EQ(app.element("s").value(), 37);
}

TEST(Switch, IsFlippedAndSelectedByATap) {
    auto app = editing({element(Kind::Switch, "s").with("_switchValue", 0).with("onValue", 7),
                        element(Kind::Addition, "+"), connector("s", "+")});
    EXPECT_EQ(app.element("s").value(), 0);
    EXPECT_TRUE(app.shows("images/switchOff.png"));
    app.tap(app.pointOn("s"));
    EXPECT_EQ(app.element("s").value(), 7);
    EXPECT_FALSE(app.shows("images/switchOff.png"));
    EXPECT_EQ(app.canvas().selected(), &app.element("s"));
}

TEST(Switch, IsFlippedByATapInEveryModeButWhileAnElementIsEditedOrDeleted) {
    auto app = editing({element(Kind::Switch, "s").with("onValue", 7), auxiliary("a")});
    const auto flipsIn = [&](const std::function<void()>& setMode) {
        setMode();
        // Read after setMode(), so that a change made by entering the mode isn't taken for a flip.
        const double before = app.element("s").value();
        app.tap(app.pointOn("s"));
        app.wait(300ms);
        // In delete mode the tap may remove the switch, so has() must come before element().
        return app.has("s") && app.element("s").value() != before;
    };
    EXPECT_TRUE(flipsIn([] {}));
    EXPECT_TRUE(flipsIn([&] { app.tap(app.toolPoint("auxTool")); }));
    EXPECT_TRUE(flipsIn([&] { app.tap(app.toolPoint("arrowTool")); }));
    EXPECT_FALSE(flipsIn([&] { app.doubleTap(app.pointOn("a")); }));
    // A double tap on empty canvas ends the editing of "a", which would otherwise still block the
    // next flip.
    app.doubleTap({300, 700});
    app.wait(300ms);
    EXPECT_TRUE(flipsIn([&] {
        app.tap("play");
        app.waitForScene(sceneNames::playScene);
    }));
    EXPECT_EQ(app.editSession().mode(), CanvasMode::Play);
    app.tap("back");
    app.waitForScene(sceneNames::editScene);
    EXPECT_FALSE(flipsIn([&] { app.hold(app.centreOf("delete"), 1050ms); }));
    EXPECT_TRUE(isSound(app));
}

TEST(Pulse, IsOnOnlyWhileOneFingerHoldsIt) {
    auto app = editing({element(Kind::Pulse, "p").with("offValue", 2).with("onValue", 9)});
    // The second finger comes last because it leaves both fingers down, which would disturb a
    // later press.
    const std::function<void()> endings[] = {[&] { app.release(); }, [&] { app.cancel(); },
                                             [&] {
                                                 app.press({200, 200}, 1);
                                             }};
    for (const auto& end : endings) {
        app.press(app.pointOn("p"));
        EXPECT_EQ(app.element("p").value(), 9);
        end();
        EXPECT_EQ(app.element("p").value(), 2);
        app.wait(300ms);
    }
}

} // namespace
} // namespace quibra
