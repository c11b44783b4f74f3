/*
 * Drives a whole editor by taps, drags and pinches at points of a 1024 by 768 screen, then checks
 * elements, selection, view and undo states. Each test builds its own app, and several zoom it
 * first, so that a mix-up of screen and model coordinates shows. pointOn gives an element's
 * present place on the screen, which is why it is asked for again after the view has changed.
 */
#include "support/modelTesting.hpp"

namespace quibra {
namespace {

using testing::IsEmpty;

// Names 1 and 3 are taken, so the new element fills the gap as 2. The pinch before it both scales
// and shifts the view, yet the element has to land right under the finger.
TEST(Canvas, ATapMakesTheChosenKindUnderTheFirstFreeName) {
    auto app = editing({auxiliary("auxiliary 1").at(-0.1, 0), auxiliary("auxiliary 3").at(0.1, 0)});
    app.pinch({512, 100}, 0.5, {40, 20});
    app.tap(app.toolPoint("auxTool"));
    app.tap({300, 600});
    EXPECT_THAT(app.pointOn("auxiliary 2"), IsAt(Point{300, 600}));
    EXPECT_EQ(app.canvas().selected(), &app.element("auxiliary 2"));
    EXPECT_EQ(app.engine().undoManager().size(), 2U);
}

TEST(Canvas, ADoubleTapMakesNothingAndPutsTheToolDown) {
    auto app = editing();
    app.tap(app.toolPoint("auxTool"));
    app.doubleTap({500, 400});
    EXPECT_THAT(app.model().elements(), IsEmpty());
    EXPECT_EQ(app.editSession().mode(), CanvasMode::None);
}

TEST(Canvas, ADropBesideAnEdgeMakesNothing) {
    auto app = editing();
    // 60 and 964 both lie 60 pixels from an edge and are refused, while 61 is accepted. The title
    // "addition 1" shows that the refused drops used up no name.
    for (const double x : {60.0, 964.0, 61.0})
        app.drop("addition", {x, 700});
    ASSERT_EQ(app.model().elements().size(), 1U);
    EXPECT_NEAR(app.pointOn("addition 1").x, 61, 1e-9);
}

TEST(Dragging, MovesTheElementUnderTheFingerAtAnyZoom) {
    auto app = editing({auxiliary("a"), auxiliary("b")});
    app.pinch({512, 100}, 0.5);
    app.tap(app.pointOn("b"));
    const Point start = app.pointOn("a");
    // A slip of 5 pixels doesn't count as a drag: the element is at its start again and there is
    // nothing to undo.
    app.drag(start, start + Point{5, 0});
    app.wait(300ms);
    EXPECT_THAT(app.pointOn("a"), IsAt(start));
    EXPECT_FALSE(app.engine().undoManager().canUndo());

    app.drag(start, {300, 500});
    EXPECT_THAT(app.pointOn("a"), IsAt(Point{300, 500}));
    EXPECT_EQ(app.canvas().selected(), &app.element("a"));
    EXPECT_EQ(app.engine().undoManager().size(), 2U);
}

TEST(Pinching, ZoomsAboutTheFingersWithinItsLimits) {
    auto app = editing({auxiliary("a")});
    const auto view = [&] { return app.canvas().view().current(); };
    const View start = view();
    // One finger on the bare canvas doesn't move the view.
    app.drag({200, 200}, {400, 250});
    EXPECT_EQ(view(), start);

    app.pinch({300, 200}, 1.5, {30, -20});
    EXPECT_NEAR(view().scale, 1.5, 1e-9);
    // The model point that was under (300, 200) has followed the fingers' shift of (30, -20) to
    // (330, 180).
    EXPECT_THAT(view().getUnzoomedPosition({330, 180}),
                IsAt(start.getUnzoomedPosition({300, 200})));
    // From 1.5, a pinch by 3 would give 4.5 and is held at 2; the next, by 0.01, would give 0.02
    // and is held at 0.1.
    app.pinch({512, 200}, 3);
    EXPECT_EQ(view().scale, 2);
    app.pinch({512, 200}, 0.01);
    EXPECT_EQ(view().scale, 0.1);
}

TEST(Pinching, TakesOverFromEveryGestureOfOneFinger) {
    for (const std::string gesture : {"drag", "handle", "knob", "arrowTool"}) {
        SCOPED_TRACE(gesture);
        auto app = editing({auxiliary("a").at(0, 0), element(Kind::Slider, "s").at(0, 0.2)});
        // The handle is there to grab after its element is tapped, and the arrow has to be picked
        // up; the other two gestures need no preparation.
        if (gesture == "handle")
            app.tap(app.pointOn("a"));
        else if (gesture == "arrowTool")
            app.tap(app.toolPoint(gesture));
        const Point start = gesture == "handle" ? app.centreOf(gesture)
                            : gesture == "knob" ? app.onScreen(app.element("s").position())
                                                : app.pointOn("a");
        const Point first = start + Point{60, 0};
        app.press(start);
        app.slide(first);
        const auto state = [&] {
            return std::tuple(app.element("a").position(), app.element("a").size().width,
                              app.element("s").value());
        };
        // Taken after the finger has moved 60 pixels, so what the gesture did up to here has to
        // stay and nothing may be added to it.
        const auto before = state();

        app.press(first + Point{200, 0}, 1);
        // The fingers go from 200 to 300 pixels apart, hence the scale of 1.5.
        app.slide(first - Point{100, 0});
        EXPECT_NEAR(app.canvas().view().current().scale, 1.5, 1e-9);
        app.release(1);
        // The finger that is left doesn't take its old gesture up again when the other one lifts.
        app.slide(first);
        app.release();
        app.wait(200ms);
        EXPECT_EQ(state(), before);
        // With the arrow, a third element would be a connector that the broken-off gesture had
        // made.
        EXPECT_EQ(app.model().elements().size(), 2U);
        EXPECT_TRUE(isSound(app));
    }
}

TEST(Fitting, CentresTheModelAndNeverEnlargesIt) {
    // Width in pixels and the scale expected. The model may fill 880 pixels: 880 / 200 is cut to
    // 1, 880 / 3000 is used as it is, and 880 / 20000 is raised to the lowest zoom, 0.1.
    const std::pair<double, double> cases[] = {{200, 1}, {3000, 880.0 / 3000}, {20000, 0.1}};
    for (const auto& [width, scale] : cases) {
        auto app = editing({container("t").at(3, -2).sized(width / 1024, 0.2)});
        EXPECT_NEAR(app.canvas().view().current().scale, scale, 1e-9);
        EXPECT_THAT(app.pointOn("t"), IsAt(Point{512, 384}));
    }
    auto empty = editing();
    empty.pinch({512, 384}, 2, {50, 50});
    empty.tap("fit");
    EXPECT_EQ(empty.canvas().view().current(), View{});
}

TEST(Focusing, BringsAnElementBesideTheEditorAndTheViewBackAfter) {
    auto app = editing({auxiliary("a"), auxiliary("b")});
    app.pinch({512, 100}, 0.6);
    const View before = app.canvas().view().current();
    for (const char* title : {"a", "b"}) {
        app.doubleTap(app.pointOn(title));
        app.wait(400ms);
        EXPECT_THAT(app.pointOn(title), IsAt(Point{0.35 * 1024, 0.4 * 768}));
    }
    // The view that comes back is the one from before the first element was opened, not the one
    // that focusing on "a" left.
    app.putToolDown();
    app.wait(250ms);
    EXPECT_EQ(app.canvas().view().current(), before);
    EXPECT_EQ(app.editSession().mode(), CanvasMode::None);
}

} // namespace
} // namespace quibra
