/*
 * Builds small trees of groups and shapes and checks what the stage derives from them: positions
 * and bounds, the objects under a point, and whether a new frame is due. Changes are made through
 * the objects, and the answers are read from the stage or from a group further up. Removal is a
 * step of its own here: an object leaves the tree at once, while its memory stays until the
 * graveyard is emptied.
 */
#include "platform/display/stageFixture.hpp"

namespace quibra {
namespace {

using testing::ElementsAre;
using testing::IsEmpty;

class DisplayTree : public StageFixture {
protected:
    // Whether a change asks for a redraw of a stage that was up to date.
    bool redraws(const std::function<void()>& change) {
        render();
        change();
        return stage.needsRedraw();
    }
};

TEST_F(DisplayTree, ScalesThenTurnsThenMovesThroughEveryGroup) {
    Group& outer = addAt<Group>(root, {100, 50});
    outer.setRotation(90);
    outer.setScale({2, -1});
    Rect& rect = addAt<Rect>(outer, {10, 0}, Size{10, 4});
    rect.setAnchor(anchors::topLeft);

    // The corner (10, 4) is at (20, 4) in the group, scaled to (40, -4), turned to (4, 40) and
    // moved to (104, 90). Another order of the steps would end elsewhere.
    EXPECT_LT(distance(rect.localToContent({10, 4}), {104, 90}), 1e-9);
    EXPECT_LT(distance(rect.contentToLocal({104, 90}), {10, 4}), 1e-9);
    EXPECT_EQ(rect.bounds(), (Box{10, 0, 20, 4}));
    // The negative scale and the turn swap the corners about, so the top left of the content box
    // is not the rectangle's own top left, which lies at (100, 90).
    EXPECT_LT(distance(rect.contentBounds().at(anchors::topLeft), {100, 70}), 1e-9);

    // Placing moves the whole group until the corner of its bounds lies on the point; the
    // rectangle alone makes up those bounds.
    outer.place(anchors::bottomRight, {30, 40});
    EXPECT_LT(distance(rect.contentBounds().at(anchors::bottomRight), {30, 40}), 1e-9);
}

TEST_F(DisplayTree, GroupBoundsFollowEveryChangeWithinEvenWhileHidden) {
    Group& outer = root.add<Group>();
    outer.setVisible(false);
    outer.add<Group>(); // empty, and so of no account
    Group& inner = addAt<Group>(outer, {50, 50});
    Circle& circle = inner.add<Circle>(10);
    circle.setStroke({6});
    // The stroke of 6 is not counted, or the box would begin at 37.
    EXPECT_EQ(outer.bounds(), (Box{40, 40, 60, 60}));
    circle.setRadius(20);
    EXPECT_EQ(outer.bounds(), (Box{30, 30, 70, 70}));
    Rect& rect = addAt<Rect>(inner, {100, 0}, Size{10, 10});
    // The rectangle is centred on its position, so its right edge is at 50 + 100 + 5.
    EXPECT_EQ(outer.bounds().right, 155);
    rect.setVisible(false);
    EXPECT_EQ(outer.bounds().right, 70);
    rect.setVisible(true);
    // An object whose position is not a number is left out, or it would spoil the bounds of every
    // group above.
    rect.setX(NAN);
    EXPECT_EQ(outer.bounds().right, 70);
    inner.removeChildren();
    EXPECT_EQ(outer.bounds(), Box{});
}

TEST_F(DisplayTree, HitsComeFrontFirstAfterAnyRestacking) {
    std::vector<DisplayObject*> dots;
    for (int count = 0; count < 5; ++count)
        dots.push_back(&root.add<Circle>(5));
    // From back to front the order goes 0 2 3 4, then 2 3 4 0, 3 2 4 0, 3 2 0 and at last 3 0 2.
    // Hits are listed from the front, so reversed.
    dots[1]->removeSelf();
    dots[0]->toFront();
    dots[3]->toBack();
    dots[4]->removeSelf();
    dots[2]->toFront();
    EXPECT_THAT(stage.objectsAt({}), ElementsAre(dots[2], dots[0], dots[3]));
}

TEST_F(DisplayTree, HitsGoByShapeVisibilityAndClip) {
    Group& group = root.add<Group>();
    Circle& circle = addAt<Circle>(group, {20, 20}, 10, colors::transparent);
    auto& triangle = addAt<Polygon>(group, {50, 0}, std::vector<Point>{{0, 0}, {40, 0}, {0, 40}});
    // A transparent fill is still hit. This point is 8.5 from the centre of a circle of radius 10;
    // the next is 12.7 away, though within its box.
    EXPECT_THAT(stage.objectsAt({26, 26}), ElementsAre(&circle));
    EXPECT_THAT(stage.objectsAt({29, 29}), IsEmpty());
    // In the triangle's own terms this is (15, 15), inside the slanted side where x + y = 40, and
    // (75, 25) is (25, 25), beyond it.
    EXPECT_THAT(stage.objectsAt({65, 15}), ElementsAre(&triangle));
    EXPECT_THAT(stage.objectsAt({75, 25}), IsEmpty());

    group.setClip(Box{0, 0, 60, 60});
    EXPECT_THAT(stage.objectsAt({65, 15}), IsEmpty());
    circle.setAlpha(0);
    EXPECT_THAT(stage.objectsAt({20, 20}), IsEmpty());
    // Makes up for an alpha of 0, but not for a hidden group, as the last check shows.
    circle.setHitTestable(true);
    EXPECT_THAT(stage.objectsAt({20, 20}), ElementsAre(&circle));
    group.setVisible(false);
    EXPECT_THAT(stage.objectsAt({20, 20}), IsEmpty());
}

TEST_F(DisplayTree, ALineHitsOnlyWhereItIsDrawn) {
    // A bend with a round joint at (100, 100) and flat ends, 10 wide, in a group that doubles it.
    Group& group = addAt<Group>(root, {10, 10});
    // The bend comes out at (110, 110) on the screen, and the stroke reaches 5 to each side. The
    // distance of (63, 57) from the arm is 6 / √2 = 4.2.
    group.setScale(2);
    Line& line = group.add<Line>(std::vector<Point>{{0, 0}, {50, 50}, {100, 0}}, Stroke{5});
    const struct {
        Point screen;
        bool hits;
    } cases[] = {
        {{60, 60}, true},    // on the line
        {{63, 57}, true},    // 4.2 beside it
        {{64, 56}, false},   // 5.7 beside it, within its box
        {{150, 60}, false},  // between the two arms
        {{110, 113}, true},  // on the joint's rounding
        {{110, 117}, false}, // past it
        {{7, 13}, true},     // across the first end
        {{8, 8}, false},     // beyond it, where a round end would reach
        {{210, 10}, true},   // the last end
        {{213, 7}, false},   // beyond it, likewise
    };
    for (const auto& [screen, hits] : cases)
        EXPECT_EQ(stage.objectsAt(screen).size(), hits ? 1U : 0U) << screen.x << ", " << screen.y;

    line.setStroke({});
    EXPECT_THAT(stage.objectsAt({60, 60}), IsEmpty());
}

TEST_F(DisplayTree, RemovalEndsAWholeBranchAtOnceAndKeepsItsMemory) {
    Group& branch = root.add<Group>();
    Text& leaf = branch.add<Group>().add<Text>("leaf", TextStyle{});
    const Handle<Text> handle = leaf;
    branch.removeSelf();

    EXPECT_FALSE(handle);
    EXPECT_FALSE(leaf.isShowing());
    EXPECT_THAT(root.children(), IsEmpty());
    // The text can still be read through a plain reference, as the graveyard has not been emptied
    // yet. A Handle is already empty by now.
    EXPECT_EQ(leaf.text(), "leaf");
    // Late calls on a removed branch are allowed and must not reach the screen.
    EXPECT_FALSE(redraws([&] {
        branch.removeSelf();
        branch.removeChildren();
        branch.toFront();
        leaf.removeSelf();
        leaf.setText("late");
    }));
    // What is added to a removed branch counts as removed from the start.
    EXPECT_FALSE(Handle<Circle>(branch.add<Circle>(5)));
}

TEST_F(DisplayTree, AWidgetTakesWhatItDisplaysElsewhereWithIt) {
    struct Widget : Group {
        Widget(Stage& stage, Group& elsewhere) : Group(stage), badge(elsewhere.add<Circle>(5)) {}
        // The circle's parent is another group, so removing the widget's own branch wouldn't reach
        // it; this member ties it to the widget.
        Displayed<Circle> badge;
    };
    Group& elsewhere = root.add<Group>();
    root.add<Widget>(elsewhere); // lives until the stage goes
    root.add<Widget>(elsewhere).removeSelf();
    // Destroys the removed widget. One of the two circles is left, that of the widget which stays.
    graveyard.empty();
    EXPECT_EQ(elsewhere.children().size(), 1U);
}

TEST_F(DisplayTree, OnlyWhatCanBeSeenAsksForARedraw) {
    Group& group = root.add<Group>();
    Rect& rect = group.add<Rect>(Size{10, 10});
    EXPECT_TRUE(redraws([&] { rect.setFill(colors::red); }));
    // Setting a value that is already there changes nothing, nor does restacking an only child.
    EXPECT_FALSE(redraws([&] {
        rect.setFill(colors::red);
        rect.setPosition({});
        rect.toFront();
        rect.toBack();
    }));
    EXPECT_TRUE(redraws([&] { group.setAlpha(0); }));
    // The group is out of sight throughout: it is hidden before its alpha goes back to 1. The
    // other way round, the alpha would ask for a redraw.
    EXPECT_FALSE(redraws([&] {
        rect.setX(5);
        group.add<Circle>(5).removeSelf();
        group.setVisible(false);
        group.setAlpha(1);
    }));
    EXPECT_TRUE(redraws([&] { group.setVisible(true); }));
    EXPECT_TRUE(redraws([&] { rect.removeSelf(); }));
}

} // namespace
} // namespace quibra
