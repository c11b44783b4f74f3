/*
 * Works the push button, toggle switch and slider on a test stage and compares what they report
 * with what is drawn. The button and the toggle are called directly, while the slider is dragged
 * with simulated fingers. Listeners read the widget from inside its signal, so a widget must have
 * its new state before it reports.
 */
#include "DUV/widgets.hpp"

#include "driver/rig.hpp"

#include <gmock/gmock.h>

namespace quibra {
namespace {

using testing::ElementsAre;

constexpr Point middle{500, 400};

TEST(PushButton, ShrinksItsKnobAndReportsEveryCall) {
    Rig rig;
    auto& button = rig.stage().root().add<PushButton>(20);
    std::vector<std::pair<bool, double>> reports;
    button.onChange.connect(button, [&] {
        reports.emplace_back(button.isPressed(),
                             rig.find("images/pushButton_Red.png")->bounds().width());
    });
    // The button is not pressed yet, but this call is reported all the same, with the knob at its
    // full width of 38.
    button.ghostPressUp();
    button.ghostPressDown();
    EXPECT_THAT(reports, ElementsAre(std::pair{false, 38.0}, std::pair{true, 26.0}));
}

TEST(ToggleSwitch, ReportsFlipsOnlyAndEndsInItsLastState) {
    Rig rig;
    auto& toggle = rig.stage().root().add<ToggleSwitch>(rig.runtime().transitions, 100);
    toggle.setPosition(middle);
    std::vector<bool> reports;
    toggle.onSwitchFlip.connect(toggle, [&] { reports.push_back(toggle.isOn()); });
    const auto expectLook = [&](double knobX, std::uint32_t rgb) {
        EXPECT_NEAR(rig.centreOf("images/sliderHandle.png").x, middle.x + knobX, 1e-6);
        // The colour is sampled on the side away from the knob, where the track shows.
        EXPECT_EQ(rig.stage().sampleColor(middle - Point{knobX, 0}), Color::hex(rgb));
    };
    expectLook(24.8, 0x8BC34A);

    toggle.setValue(false);
    rig.wait(200ms);
    expectLook(-24.8, 0xBDBDBD);

    // The second and third flips come while the knob is still sliding. The state goes on, off, on,
    // and the knob has to settle at the last. The setValue before them added no report.
    toggle.flip();
    rig.wait(100ms);
    toggle.flip();
    toggle.flip();
    rig.wait(200ms);
    expectLook(24.8, 0x8BC34A);
    EXPECT_THAT(reports, ElementsAre(true, false, true));
}

// Its track is 200 long, and its knob starts in the middle.
class SliderKnob : public testing::Test, public Rig {
protected:
    SliderKnob() {
        canvas.setPosition(middle);
        slider.onSliderValueChange.connect(slider, [this] { ++reports; });
    }

    // Needs a value that the move would change: 5 points are more than two hundredths of the track
    // at full scale.
    void expectDragIsOver() {
        const double value = slider.value();
        move(centreOf("knob") + Point{5, 0});
        EXPECT_EQ(slider.value(), value);
        EXPECT_NE(runtime().input.focus(), find("knob"));
    }

    // Declared before the slider, which is added to it while the members are being set up.
    Group& canvas = stage().root().add<Group>();
    SliderWidget& slider =
        canvas.add<SliderWidget>(runtime().input, Size{250, 40}, 0.5, [this](const TouchEvent&) {
            return runtime().input.fingersDown() == 1;
        });
    int reports = 0;
};

TEST_F(SliderKnob, StaysUnderTheFingerAtEveryZoomWhileTheValueMovesInHundredths) {
    for (const double zoom : {0.5, 1.0, 2.0}) {
        canvas.setScale(zoom);
        slider.setValue(0.5);
        // 25.2 of 200 is 0.126, so the exact fraction is 0.374 and the value 0.37. The knob stays
        // at the finger and does not jump to the rounded place. The 90 points downwards count for
        // nothing.
        const Point target = middle - Point{25.2 * zoom, 0};
        drag(middle, target + Point{0, 90});
        EXPECT_NEAR(distance(centreOf("knob"), target), 0, 1e-6);
        EXPECT_EQ(slider.value(), 0.37);
    }
}

TEST_F(SliderKnob, StopsAtTheEnds) {
    drag(middle, {1000, 400});
    EXPECT_EQ(slider.value(), 1);
    drag(centreOf("knob"), {0, 400});
    EXPECT_EQ(slider.value(), 0);
    EXPECT_EQ(centreOf("knob"), (middle - Point{100, 0}));
    EXPECT_GT(reports, 0);
}

TEST_F(SliderKnob, IsSetSilentlyAndOnlyToAFraction) {
    slider.setColor(colors::red);
    // Values outside 0 to 1, and NaN, are ignored and not clamped, so 0.9 remains.
    for (const double fraction : {0.9, 1.2, -0.1, std::nan("")})
        slider.setValue(fraction);
    EXPECT_EQ(slider.value(), 0.9);
    EXPECT_EQ(stage().sampleColor(middle + Point{50, 0}), colors::red);
    EXPECT_EQ(reports, 0);
}

TEST_F(SliderKnob, LetsGoForASecondFingerACancelOrALostFocus) {
    runtime().input.setMultitouch(true);
    press(middle);
    press({10, 10}, 1);
    expectDragIsOver();
    release(1);
    release(0);

    press(middle);
    runtime().input.releaseFocus();
    expectDragIsOver();
    release();

    press(middle);
    cancel();
    // One finger is down again, as a drag requires, so only the cancel can have ended it.
    press({10, 10});
    expectDragIsOver();
}

} // namespace
} // namespace quibra
