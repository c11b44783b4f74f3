/*
 * Drives touches, taps, two-finger gestures and keys through an app under test and checks which
 * listeners hear them and in what order. The listeners that Routing makes write to its log, phases
 * and taps, which the tests compare with what they expect. Boxes are stacked on one point, and
 * those added later lie in front, so the order of creation decides who is asked first.
 */
#include "driver/rig.hpp"
#include "platform/display/shapes.hpp"

#include <gmock/gmock.h>

namespace quibra {
namespace {

using testing::ElementsAre;
using testing::IsEmpty;

// A box of 200 by 200 centred on one of these spans 0 to 200, on the other 400 to 600, so neither
// covers both.
constexpr Point here{100, 100};
constexpr Point elsewhere{500, 500};

class Routing : public testing::Test, public Rig {
protected:
    Rect& box(Group& parent, Point centre = here) {
        auto& rect = parent.add<Rect>(Size{200, 200});
        rect.setPosition(centre);
        return rect;
    }
    Rect& box(Point centre = here) { return box(stage().root(), centre); }

    // The generic parameter lets the same closure listen to touches, taps, gestures and signals.
    // For input events its result tells whether the event is consumed.
    auto note(const std::string& name, bool consumes = false) {
        return [=, this](const auto&) {
            log.push_back(name);
            return consumes;
        };
    }
    void recordTouches(DisplayObject& object) {
        object.onTouch(owner, [this](const TouchEvent& touch) {
            phases.push_back(touch.phase);
            return true;
        });
    }
    void recordTaps(DisplayObject& object) {
        object.onTap(owner, [this](const TapEvent& tap) {
            taps.push_back(tap.count);
            return true;
        });
    }
    void quickTap(Point at) {
        press(at);
        release();
    }
    std::vector<std::string> takeLog() { return std::exchange(log, {}); }

    Input& input = runtime().input;
    std::vector<std::string> log;
    std::vector<Phase> phases;
    std::vector<int> taps;
    // Declared last and so destroyed first, while the log and the lists that its listeners write
    // to still exist.
    Scope owner;
};

TEST_F(Routing, GoesFromFrontToBackThroughEachGroupOnceUntilConsumed) {
    box().onTouch(owner, note("unreached"));
    Rect& consumer = box();
    consumer.onTouch(owner, note("consumer", true));
    consumer.onTouch(owner, note("consumer's second"));
    auto& group = stage().root().add<Group>();
    group.onTouch(owner, note("group"));
    box(group).onTouch(owner, note("back"));
    box(group).onTouch(owner, note("front"));
    box(group, elsewhere).onTouch(owner, note("aside"));

    press(here);
    // Consuming stops the way to the objects behind, not to the same object's other listeners. The
    // group is heard once, right after its foremost child that was hit, and not again after
    // "back".
    EXPECT_THAT(log, ElementsAre("front", "group", "back", "consumer", "consumer's second"));
}

TEST_F(Routing, AMovingFingerReachesWhatIsUnderItUnlessTheFocusIsSet) {
    input.setMultitouch(true);
    Rect& first = box();
    first.onTouch(owner, note("first"));
    box(elsewhere).onTouch(owner, note("second"));
    press(here);
    move(elsewhere);
    EXPECT_THAT(takeLog(), ElementsAre("first", "second"));

    // From here first hears both fingers although they are elsewhere: one landing and two lifts
    // make three entries. When both are up, the focus is gone.
    input.setFocus(first);
    press(elsewhere, 1);
    release(0);
    release(1);
    EXPECT_THAT(takeLog(), ElementsAre("first", "first", "first"));
    EXPECT_EQ(input.focus(), nullptr);

    input.setFocus(first);
    first.removeSelf();
    press(elsewhere);
    EXPECT_THAT(takeLog(), ElementsAre("second"));
}

TEST_F(Routing, WithoutMultitouchASecondFingerIsIgnoredForAllItsLife) {
    recordTouches(box());
    press(here, 0);
    press(here, 1);
    release(0);
    // Finger 1 landed while finger 0 was down, so it stays ignored even after finger 0 has gone.
    move(here + Point{20, 0}, 1);
    release(1);
    EXPECT_THAT(phases, ElementsAre(Phase::Began, Phase::Ended));
}

TEST_F(Routing, AFingerWhoseEndWasLostIsCancelledWhenItLandsAgain) {
    recordTouches(box());
    press(here);
    press(here);
    EXPECT_THAT(phases, ElementsAre(Phase::Began, Phase::Cancelled, Phase::Began));
    EXPECT_EQ(input.fingersDown(), 1);
}

TEST_F(Routing, WhatIsRemovedInMidEventHearsNoMore) {
    box().onTouch(owner, note("bottom"));
    Rect& middle = box();
    middle.onTouch(owner, note("middle"));
    Rect& top = box();
    Scope once;
    // A hundred characters outgrow a string's internal buffer in the usual libraries, so the name
    // lies on the heap. If the reset destroyed the closure while it runs, setName would read freed
    // memory.
    top.onTouch(once, [&, name = std::string(100, 'x')](const TouchEvent&) {
        once.reset();
        top.removeSelf();
        middle.removeSelf();
        top.setName(name); // both the object and this closure are still there
        return false;
    });
    top.onTouch(owner, note("top's second"));

    press(here);
    EXPECT_THAT(log, ElementsAre("bottom"));
}

TEST_F(Routing, AListenerThatThrowsStopsNeitherItsNeighboursNorTheApp) {
    allowErrors();
    box().onTap(owner, note("behind"));
    Rect& button = box();
    // A throw counts as consuming: the neighbour returns false, and still the box behind hears
    // nothing.
    button.onTap(owner, [](const TapEvent&) -> bool { throw std::runtime_error("broken"); });
    button.onTap(owner, note("neighbour"));
    tap(here);
    EXPECT_THAT(log, ElementsAre("neighbour"));
    EXPECT_EQ(errors().size(), 1U);
}

TEST_F(Routing, ATapFollowsItsTouchHoweverLongItWasHeldAndWhoeverConsumedIt) {
    box().onTap(owner, note("tap"));
    box().onTouch(owner, note("touch", true));
    input.touchFinished.connect(owner, note("finished"));
    press(here);
    wait(3s);
    // A drift of about 5.7 points still allows a tap; the 8 points of the next test do not.
    move(here + Point{4, 4});
    release();
    EXPECT_THAT(log, ElementsAre("touch", "touch", "touch", "finished", "tap"));
}

TEST_F(Routing, NoTapComesOfStrayingCancellingOrTwoFingers) {
    input.setMultitouch(true);
    recordTaps(box());

    press(here);
    move(here + Point{8, 0});
    // Coming back does not help: having once strayed, the touch can no longer tap.
    move(here);
    release();

    press(here);
    cancel();

    press(here, 0);
    press(here, 1);
    release(1);
    release(0);

    EXPECT_THAT(taps, IsEmpty());
}

TEST_F(Routing, TapsCountOnWhenTheyBeginNearbyWithinTheDelay) {
    input.setTapDelay(200ms);
    recordTaps(box());
    quickTap(here);
    wait(200ms - framePeriod);
    // What counts is when a tap begins. This one starts one frame before the delay is over and 20
    // points off, and is the second in the row although it is held for a second.
    hold(here + Point{20, 0}, 1s);
    EXPECT_THAT(std::exchange(taps, {}), ElementsAre(1, 2));

    quickTap(here);
    wait(200ms);
    quickTap(here);
    quickTap(here + Point{40, 0});
    quickTap(here + Point{40, 0});
    quickTap(here + Point{40, 0});
    // After the full delay the count restarts at 1, and so it does 40 points away; the next two on
    // that spot count on to 2 and 3.
    EXPECT_THAT(taps, ElementsAre(1, 1, 1, 2, 3));
}

TEST_F(Routing, ATouchDoesNotTapWhatItHasOpened) {
    Rect& tile = box();
    tile.onTap(owner, note("tile"));
    Scope once;
    tile.onTouch(once, [&](const TouchEvent& touch) {
        if (touch.isOver()) {
            once.reset();
            box().onTap(owner, note("backdrop", true));
        }
        return true;
    });
    tap(here);
    // The backdrop appeared as the touch ended, so the tap of that same touch reaches neither it
    // nor the tile below.
    EXPECT_THAT(log, IsEmpty());
    tap(here);
    EXPECT_THAT(log, ElementsAre("backdrop"));
}

TEST_F(Routing, SuspendingCancelsTheTouchesFirst) {
    Rect& button = box();
    recordTouches(button);
    recordTaps(button);
    // When listeners hear of the suspension, the fingers are already gone, and the release that
    // follows has no touch left to end.
    runtime().systemEvent.connect(
        owner, [this](const SystemEvent&) { EXPECT_EQ(input.fingersDown(), 0); });
    press(here);
    runtime().raise(ApplicationSuspend{});
    release();
    EXPECT_THAT(phases, ElementsAre(Phase::Began, Phase::Cancelled));
    EXPECT_THAT(taps, IsEmpty());
}

TEST_F(Routing, TwoFingersReachTheGroupsOfATouchListenerButNothingBehindIt) {
    box().onTwoFingers(owner, note("canvas"));
    auto& list = stage().root().add<Group>();
    list.onTwoFingers(owner, note("list"));
    Scope listening;
    box(list).onTouch(listening, note("touch"));
    const auto wheel = [this] {
        input.postTwoFingers({.position = here, .spread = 1.1});
        frame();
        return takeLog();
    };

    // The box has no gesture listener, but its touch listener is enough to hide the canvas behind
    // it, while the group around it still hears. Without that listener the canvas is reached too,
    // and a finger held down anywhere else silences both.
    EXPECT_THAT(wheel(), ElementsAre("list"));
    listening.reset();
    EXPECT_THAT(wheel(), ElementsAre("list", "canvas"));
    press(elsewhere);
    EXPECT_THAT(wheel(), IsEmpty());
}

// Serves as client and as owner of its own focus: resetting the Scope ends the focus without a
// call to keyboardFocusLost. In heard, < and > mark where the focus came and went amid the typed
// text.
struct Field final : KeyboardClient, Scope {
    void keyPressed(const KeyEvent& key) override { heard += key.text; }
    void keyboardFocusGained() override { heard += "<"; }
    void keyboardFocusLost() override { heard += ">"; }

    std::string heard;
};

TEST_F(Routing, KeysGoToTheKeyboardFocusEvenWhenTheAppSwallowsThem) {
    input.onKey(owner, [](const KeyEvent& key) { return key.name == "b"; });
    EXPECT_TRUE(input.pressKey({.name = "b"}));
    EXPECT_FALSE(input.pressKey({.name = "a"}));

    Field first;
    Field second;
    input.setKeyboardFocus(first, first);
    type("aBé");
    // Setting the same focus again is not reported, hence the single < in first.heard.
    input.setKeyboardFocus(first, first);
    input.setKeyboardFocus(second, second);
    type("c");
    second.reset();
    type("d");
    input.dropKeyboardFocus();
    EXPECT_EQ(first.heard, "<aBé>");
    EXPECT_EQ(second.heard, "<c");
}

} // namespace
} // namespace quibra
