/*
 * Drives a ScrollView with fingers and the wheel and reads its offset, which runs from 0 to the
 * content length less the view's own, here 2000 - 400 = 1600. A drag moves it directly, a flick
 * lets it glide on, and past an end it gives and springs back. A second view inside the first,
 * scrolling sideways, shows how the two share one touch.
 */
#include "platform/controls/scrollView.hpp"

#include "driver/rig.hpp"

#include <gtest/gtest.h>

namespace quibra {
namespace {

// A view of 300 by 400 at (100, 100) onto content 2000 long.
class Scrolling : public testing::Test, public Rig {
protected:
    Scrolling() {
        view.setPosition({100, 100});
        view.setContentLength(2000);
    }

    // Rests before it lifts, so that the content gets no momentum.
    void dragAndRest(Point from, Point to) {
        press(from);
        slide(to);
        wait(200ms);
        release();
    }
    void wheel(Point at, Point step) {
        runtime().input.postTwoFingers({.position = at, .scroll = step});
        frame();
    }
    // Once a finger strays more than 50 across its axis, the inner view gives the touch up to the
    // outer one.
    ScrollView& addSidewaysView() {
        auto& inner = view.content().add<ScrollView>(runtime(), Size{300, 300}, Axis::Horizontal);
        inner.setContentLength(1000);
        inner.yieldTo(view, 50);
        return inner;
    }

    ScrollView& view = stage().root().add<ScrollView>(runtime(), Size{300, 400}, Axis::Vertical);
};

TEST_F(Scrolling, FollowsAFingerOnEmptyGroundOnceItHasLeftTheSlop) {
    // Moves by 5, which is still within the slop.
    dragAndRest({200, 300}, {200, 295});
    EXPECT_EQ(view.offset(), 0);
    dragAndRest({200, 300}, {600, 50});
    wait(1s);
    // The full 250 of the finger's way up, with nothing taken off for the slop and its sideways
    // part ignored.
    EXPECT_EQ(view.offset(), 250);
    EXPECT_EQ(view.content().position(), (Point{0, -250}));
}

TEST_F(Scrolling, GlidesOnAfterAFlickAndThenDoesNothing) {
    drag({200, 450}, {200, 150});
    EXPECT_TRUE(view.isGliding());
    wait(3s);
    EXPECT_GT(view.offset(), 450);
    // A view at rest must have left the frame event, or it would cost work in each frame.
    EXPECT_TRUE(runtime().enterFrame.empty());
    // Clears the pending redraw, so that one seen after the wait would be new.
    render();
    wait(1s);
    EXPECT_FALSE(stage().needsRedraw());
}

TEST_F(Scrolling, GivesAtItsEndsAndSpringsBack) {
    press({200, 150});
    slide({200, 350});
    // The finger pulls by 200, but past the end the content follows by less.
    EXPECT_LT(view.offset(), -40);
    EXPECT_GT(view.offset(), -150);
    cancel();
    wait(1s);
    EXPECT_EQ(view.offset(), 0);

    // The drag adds 300 and reaches 1550, so it takes the glide to run over the end at 1600.
    view.scrollTo(1250);
    drag({200, 450}, {200, 150});
    EXPECT_TRUE(waitUntil([&] { return view.offset() > 1600; }, 1s));
    wait(1s);
    EXPECT_EQ(view.offset(), 1600);

    view.setContentLength(500);
    // The shorter content ends at 500 - 400, and the offset is brought back at once.
    EXPECT_EQ(view.offset(), 100);
}

TEST_F(Scrolling, CompletesATimedScrollUnlessAFingerCutsItShort) {
    int completions = 0;
    // The target lies beyond the end and is held to 1600, so half the time brings it to about 800.
    view.scrollTo(9000, 1s, [&] { ++completions; });
    wait(500ms);
    EXPECT_NEAR(view.offset(), 800, 30);
    wait(600ms);
    EXPECT_EQ(view.offset(), 1600);

    view.scrollTo(0, 1s, [&] { ++completions; });
    wait(500ms);
    hold({200, 300}, 1s);
    EXPECT_NEAR(view.offset(), 800, 30);
    // Still the one from the first scroll: a scroll that was cut short does not report completion.
    EXPECT_EQ(completions, 1);
}

TEST_F(Scrolling, PassesTapsOnlyToWhatIsInSight) {
    int taps = 0;
    auto& row = view.content().add<Rect>(Size{300, 2000});
    row.setAnchor(anchors::topLeft);
    row.onTap(row, [&](const TapEvent&) { return ++taps > 0; });
    // On the row, which is 2000 long, but below the view's lower edge at 500.
    tap(Point{200, 550});
    EXPECT_EQ(taps, 0);
    tap(Point{200, 450});
    EXPECT_EQ(taps, 1);
}

TEST_F(Scrolling, HandsAStrayingFingerToTheOuterView) {
    ScrollView& inner = addSidewaysView();
    press({300, 350});
    // 100 along the inner view's axis and 50 across, which is just not too far.
    slide({200, 300});
    EXPECT_EQ(inner.offset(), 100);
    // One more makes 51 across, and the outer view takes over from here: it moves by 299 - 199 =
    // 100, while the inner one ignores the further 50 sideways.
    move({200, 299});
    slide({150, 199});
    EXPECT_EQ(inner.offset(), 100);
    EXPECT_EQ(view.offset(), 100);
}

TEST_F(Scrolling, GivesEachWheelStepToTheViewOfItsAxis) {
    ScrollView& inner = addSidewaysView();
    // The pointer is over the inner view, yet a vertical step passes through it to the outer one.
    wheel({200, 200}, {0, -60});
    wheel({200, 200}, {-40, 0});
    EXPECT_EQ(view.offset(), 60);
    EXPECT_EQ(inner.offset(), 40);
    // More than the way back to the start; the wheel stops there and does not pull past the end.
    wheel({200, 200}, {0, 500});
    EXPECT_EQ(view.offset(), 0);
}

} // namespace
} // namespace quibra
