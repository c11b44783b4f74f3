/*
 * Runs DuvAlert on a test stage and checks when, where and in what colour its toasts appear. The
 * tests step time by hand and then look at the stage, where toasts go into the shared layer unless
 * a message names another group.
 */
#include "modules/duvAlert.hpp"

#include "driver/rig.hpp"

#include <gtest/gtest.h>

namespace quibra {
namespace {

class Toasts : public testing::Test, public Rig {
protected:
    Box toastBounds() { return find("toast")->contentBounds(); }

    const ScaleManager screen{stage().size(), {}};
    Group& layer = stage().root().add<Group>();
    DuvAlert duvAlert{runtime(), screen, layer};
};

// The first toast is up by 200 ms, half faded at 1800 ms and gone at 1900 ms, which is its 1700 ms
// and a fade of 200. The second, shown at 200 ms with the default time, goes at 5400 ms, and the
// last two waits pin that to one frame.
TEST_F(Toasts, SlideUpStayAndFadeEachInItsOwnTime) {
    duvAlert.showMessage("first", ToastMode::Good, 1700ms);
    EXPECT_FALSE(shows("first"));
    wait(200ms);
    ASSERT_TRUE(shows("first"));
    EXPECT_NEAR(toastBounds().bottom, 0.95 * 768, 1e-6);
    EXPECT_NEAR(toastBounds().centre().x, 512, 1e-6);

    duvAlert.showMessage("second");
    wait(1600ms);
    EXPECT_NEAR(find("first")->parent()->alpha(), 0.5, 1e-6);
    wait(100ms);
    EXPECT_EQ(layer.children().size(), 1U);
    wait(3500ms - framePeriod);
    EXPECT_TRUE(shows("second"));
    frame();
    EXPECT_TRUE(layer.children().empty());
}

TEST_F(Toasts, TakeTheColourOfTheirModeWithTheNewestOnTop) {
    for (const auto& [mode, rgb] : {std::pair{ToastMode::Good, 0x8BC34A},
                                    {ToastMode::Bad, 0xF48FB1},
                                    {ToastMode::Plain, 0xDE43A1}}) {
        duvAlert.showMessage("Hello", mode);
        wait(200ms);
        // Earlier toasts are still up, so the colour is that of the newest. The point lies 4 units
        // inside the left edge, clear of the text.
        EXPECT_EQ(stage().sampleColor(toastBounds().at(anchors::left) + Point{4, 0}),
                  Color::hex(rgb));
    }
}

TEST_F(Toasts, WrapALongMessage) {
    duvAlert.showMessage("Short");
    wait(200ms);
    const Box oneLine = toastBounds();
    duvAlert.showMessage("A message that is a good deal wider than six tenths of the whole screen");
    wait(200ms);
    // 614.4 for the text and 16.384 for the margin, where 0.32 is the scale factor of a screen
    // 1024 wide.
    EXPECT_NEAR(toastBounds().width(), 0.6 * 1024 + 0.05 * 1024 * 0.32, 1e-6);
    EXPECT_GT(toastBounds().height(), 1.5 * oneLine.height());
    EXPECT_NEAR(toastBounds().bottom, oneLine.bottom, 1e-6);
}

TEST_F(Toasts, GoWithTheirParentGroup) {
    auto& panel = stage().root().add<Group>();
    duvAlert.showMessage("inside", ToastMode::Bad, 2s, &panel);
    wait(100ms);
    EXPECT_EQ(panel.children().size(), 1U);
    panel.removeSelf();
    // Runs past the toast's 2 s, so that whatever it still had to do falls due after its group has
    // gone.
    wait(3s);
    EXPECT_FALSE(shows("inside"));
}

} // namespace
} // namespace quibra
