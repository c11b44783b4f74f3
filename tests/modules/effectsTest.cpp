/*
 * Checks the press feedback that effects::click gives a button: it shrinks to 0.95 of its scale
 * under a finger and comes back however the touch ends. The feedback lasts as long as the scope
 * that the fixture passes in.
 */
#include "modules/effects.hpp"

#include "driver/rig.hpp"
#include "platform/display/shapes.hpp"

#include <gtest/gtest.h>

namespace quibra {
namespace {

class PressFeedback : public testing::Test, public Rig {
protected:
    PressFeedback() {
        button.setScale(rest);
        effects::click(button, runtime().input, listening);
    }

    // Mirrored in x, so that a feedback that set a plain scale in place of a multiple would lose
    // the sign.
    static constexpr Point rest{-2, 2};
    Rect& button = stage().root().add<Rect>(Size{48, 48});
    Scope listening;
};

TEST_F(PressFeedback, HoldsTheFingerAndReturnsToTheScaleOfItsFirstTouch) {
    press({0, 0});
    slide({500, 500});
    EXPECT_EQ(button.scale(), rest * 0.95);
    EXPECT_EQ(runtime().input.focus(), &button);
    release();
    EXPECT_EQ(button.scale(), rest);

    // The scale noted at the first touch holds for later ones too, so the tap brings back rest and
    // not 3.
    button.setScale(3);
    tap(Point{});
    EXPECT_EQ(button.scale(), rest);
}

TEST_F(PressFeedback, EndsHoweverTheTouchDoes) {
    // The reset comes last because it ends the feedback for good, and a further press would no
    // longer shrink the button.
    const std::function<void()> mishaps[] = {
        [this] { cancel(); },
        [this] { runtime().input.setFocus(stage().root()); },
        [this] { listening.reset(); },
    };
    for (const auto& mishap : mishaps) {
        press({0, 0});
        ASSERT_NE(button.scale(), rest);
        mishap();
        release();
        EXPECT_EQ(button.scale(), rest);
    }
}

TEST_F(PressFeedback, LetsItsButtonGoInMidPress) {
    press({0, 0});
    button.removeSelf();
    frame();
    release();
    EXPECT_EQ(runtime().input.focus(), nullptr);
}

} // namespace
} // namespace quibra
