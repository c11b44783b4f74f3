/*
 * Checks how transitions change an object's properties over simulated frames, and how they
 * replace, follow, pause and outlive one another. Callbacks given to then raise a counter, which
 * tells a transition that finished from one that was dropped.
 */
#include "driver/rig.hpp"
#include "platform/display/shapes.hpp"

#include <gmock/gmock.h>

namespace quibra {
namespace {

class Moving : public testing::Test, public Rig {
protected:
    auto count() {
        return [this] { ++completions; };
    }

    static constexpr double tolerance = 1e-6;
    Transitions& transitions = runtime().transitions;
    Rect& object = stage().root().add<Rect>(Size{10, 10});
    int completions = 0;
    Scope owner;
};

TEST_F(Moving, IsLinearEndsExactlyAndLeavesOtherPropertiesAlone) {
    const Transition move =
        transitions.to(object, 200ms, {.x = 0.3, .scale = 3, .rotation = 90, .alpha = 0})
            .then(owner, count());
    wait(100ms);
    // Half of 200 ms has passed, so x is halfway from 0 to 0.3 and scale halfway from 1 to 3.
    EXPECT_NEAR(object.x(), 0.15, tolerance);
    EXPECT_NEAR(object.scale().y, 2, tolerance);
    EXPECT_NEAR(object.rotation(), 45, tolerance);
    EXPECT_NEAR(object.alpha(), 0.5, tolerance);
    object.setY(8);
    wait(100ms);
    // Compared without tolerance: the end value must be the one asked for, and y, which the
    // transition does not name, keeps what setY gave it.
    EXPECT_EQ(object.position(), (Point{0.3, 8}));
    EXPECT_EQ(completions, 1);
    EXPECT_FALSE(move.isActive());
}

TEST_F(Moving, OfNoTimeIsDoneAtTheNextAdvance) {
    transitions.to(object, 0ms, {.x = 5}).then(owner, count());
    EXPECT_EQ(completions, 0);
    frame(0ms);
    EXPECT_EQ(object.x(), 5);
    EXPECT_EQ(completions, 1);
}

TEST_F(Moving, ANewerOneTakesOnlyItsPropertiesOver) {
    transitions.to(object, 1s, {.x = 1000, .y = 1000}).then(owner, count());
    wait(100ms);
    // The newer transition starts from this value, so halfway to 0 it stands at -50. The older one
    // goes on with y alone and still completes.
    object.setX(-100);
    transitions.to(object, 200ms, {.x = 0});
    wait(100ms);
    EXPECT_NEAR(object.x(), -50, tolerance);
    wait(800ms);
    EXPECT_EQ(object.position(), (Point{0, 1000}));
    EXPECT_EQ(completions, 1);
}

TEST_F(Moving, ADelayedOneStartsFromWhereTheLastLeftOff) {
    transitions.to(object, 300ms, {.scale = 2});
    // Made while scale is 1 but begun when it is 2. With its start taken now it would run from 1
    // to 1, not pass 1.5.
    transitions.to(object, 300ms, {.scale = 1}).delayedBy(300ms);
    wait(300ms);
    EXPECT_NEAR(object.scale().x, 2, tolerance);
    wait(150ms);
    EXPECT_NEAR(object.scale().x, 1.5, tolerance);
}

TEST_F(Moving, PausesResumesAndCancelsWithoutCompleting) {
    Transition move = transitions.to(object, 400ms, {.x = 400}).then(owner, count());
    wait(100ms);
    move.pause();
    wait(1s);
    EXPECT_TRUE(move.isActive());
    move.resume();
    wait(100ms);
    transitions.cancel(object);
    wait(1s);
    move.resume();
    // 100 ms before the pause and 100 ms after it make half of 400 ms; resuming after the cancel
    // moves nothing.
    EXPECT_NEAR(object.x(), 200, tolerance);
    EXPECT_EQ(completions, 0);
}

TEST_F(Moving, EndsWithItsObjectWhichACompletionMayRemove) {
    transitions.to(object, 100ms, {.alpha = 0}).then(owner, [this] {
        object.removeSelf();
        for (int made = 0; made < 100; ++made)
            transitions.to(object, 0ms, {.y = 1}).then(owner, count());
    });
    // Due in the same frame as the one above, whose completion removes the object, so this must
    // not complete.
    transitions.to(object, 100ms, {.x = 1}).then(owner, count());
    transitions.to(object, 500ms, {.y = 1}).then(owner, count());
    wait(1s);
    EXPECT_EQ(completions, 0);
}

TEST_F(Moving, AnAnimationStepsUpToExactlyOneWhileItsOwnerLives) {
    std::vector<double> steps;
    const auto record = [&](double progress) { steps.push_back(progress); };
    transitions.animate(40ms, owner, record);
    for (int frames = 0; frames < 4; ++frames)
        frame(16ms);
    transitions.animate(40ms, owner, record);
    owner.reset();
    frame();
    // 16 and 32 of 40 ms give 0.4 and 0.8, and 48 is cut to 1. The fourth frame adds no step, nor
    // does the second animation, whose owner ends first.
    EXPECT_THAT(steps, testing::ElementsAre(0.4, 0.8, 1));
}

} // namespace
} // namespace quibra
