/*
 * Checks the order in which scenes and overlays are made, shown, hidden and destroyed, and which
 * input gets past them meanwhile. Each Diarist writes its phases into a log that the fixture owns,
 * and the tests empty that log between steps to compare just what came since. The fixture is a Rig
 * too, so the tests move time on and press fingers themselves. A sheet larger than the stage
 * reports the input that nothing has blocked.
 */
#include "platform/scene/sceneManager.hpp"

#include "driver/rig.hpp"
#include "platform/display/shapes.hpp"

#include <gmock/gmock.h>

namespace quibra {
namespace {

using testing::ElementsAre;
using testing::IsEmpty;
using Log = std::vector<std::string>;

// Writes its phases into a log, and shows a small square under its name.
class Diarist : public Scene {
public:
    Diarist(Group& view, Log& log, std::string name)
        : Scene(view), log_(log), name_(std::move(name)) {
        view.add<Rect>(Size{20, 20}).setName(name_);
        // Thrown when the view already has its square, so a failure leaves something to clear
        // away. As the constructor doesn't finish, the destructor doesn't run and the log gets
        // neither "made" nor "destroyed".
        if (name_ == "broken")
            throw std::runtime_error("can't be built");
        write("made");
    }
    ~Diarist() override { write("destroyed"); }

    using Scene::view;
    using Scene::whileShown;
    // Does nothing by default rather than being empty, since calling an empty std::function
    // throws.
    std::function<void()> onDidShow = [] {};
    std::function<void()> onDidHide = [] {};

private:
    void willShow() override { write("willShow"); }
    void didShow() override {
        write("didShow");
        onDidShow();
    }
    void willHide() override { write("willHide"); }
    void didHide() override {
        write("didHide");
        onDidHide();
    }
    void write(const char* phase) { log_.push_back(name_ + " " + phase); }

    Log& log_;
    std::string name_;
};

class Scenes : public testing::Test, public Rig {
protected:
    Scenes() {
        // Defining a scene doesn't build it: the maker runs when the scene is first needed. Only
        // "a" is built here, and its entries are cleared, so each test starts with "a" on show and
        // an empty log.
        for (const char* name : {"a", "b", "c", "broken"}) {
            scenes.define(name, [=, this](Group& view) {
                return std::make_unique<Diarist>(view, log, name);
            });
        }
        scenes.gotoScene("a");
        log.clear();
    }

    // Builds the scene if it isn't there yet, which adds "made" to the log. The cast holds because
    // each maker above returns a Diarist.
    Diarist& screen(const char* name) { return static_cast<Diarist&>(scenes.loadScene(name)); }
    Log takeLog() { return std::exchange(log, {}); }

    void addListeningSheet(Group& parent) {
        auto& sheet = parent.add<Rect>(stage().size() * 2);
        sheet.onTouch(sheet, [this](const TouchEvent& touch) {
            // A finger's start and its end both count as "touch", so a full press and release
            // writes it twice.
            heard.push_back(touch.phase == Phase::Cancelled ? "cancel" : "touch");
            return true;
        });
        sheet.onTap(sheet, [this](const TapEvent&) { return heard.emplace_back("tap"), true; });
        sheet.onTwoFingers(
            sheet, [this](const TwoFingerEvent&) { return heard.emplace_back("wheel"), true; });
    }
    // Tries one two-finger event and one tap. With nothing in the way the result is "wheel",
    // "touch", "touch", "tap".
    Log whatGetsThrough() {
        runtime().input.postTwoFingers({.position = {300, 300}});
        press({300, 300});
        release();
        return std::exchange(heard, {});
    }

    // Declared before the manager and so destroyed after it: the scenes still write "destroyed"
    // into the log while the manager goes.
    Log log;
    Log heard;
    SceneManager scenes{runtime(), stage().root().add<Group>()};
};

TEST_F(Scenes, ChangeAtOnceWithoutAFadeAndAreMadeOnlyOnce) {
    // Holds as long as "a" is shown, and must have ended once "b" has taken over.
    const Watch showing = screen("a").whileShown().watch();
    EXPECT_EQ(scenes.findScene("b"), nullptr);
    scenes.gotoScene("b");
    EXPECT_THAT(takeLog(),
                ElementsAre("b made", "a willHide", "a didHide", "b willShow", "b didShow"));
    EXPECT_FALSE(showing);
    EXPECT_TRUE(shows("b") && !shows("a"));
    EXPECT_EQ(scenes.previousSceneName(), "a");

    // Going to the scene already on show leaves no entry, so the log below has only the way back
    // to "a".
    scenes.gotoScene("b");
    scenes.gotoScene("a");
    EXPECT_THAT(log, ElementsAre("b willHide", "b didHide", "a willShow", "a didShow"));
}

TEST_F(Scenes, FadeOutAndThenIn) {
    // The time is for each half: "a" fades out for 200ms, then "b" fades in for another 200ms. The
    // checks at 100ms and 300ms therefore meet each half midway, and the change is over at 400ms.
    scenes.gotoScene("b", 200ms);
    wait(100ms);
    EXPECT_THAT(takeLog(), ElementsAre("b made", "a willHide"));
    EXPECT_NEAR(screen("a").view().alpha(), 0.5, 1e-6);
    EXPECT_FALSE(shows("b"));
    wait(200ms);
    EXPECT_THAT(takeLog(), ElementsAre("a didHide", "b willShow"));
    EXPECT_NEAR(screen("b").view().alpha(), 0.5, 1e-6);
    wait(100ms);
    EXPECT_THAT(takeLog(), ElementsAre("b didShow"));

    // The fade left "a" invisible; a change without a fade must make it opaque again.
    scenes.gotoScene("a");
    EXPECT_EQ(screen("a").view().alpha(), 1);
}

TEST_F(Scenes, AFadeCancelsTheFingersAndBlocksEvenTheLayersInFront) {
    addListeningSheet(stage().root());
    press({300, 300});
    scenes.gotoScene("b", 200ms);
    // The finger was cancelled when the fade began, so letting go is no longer heard: the log has
    // "touch" and "cancel" but no second "touch".
    release();
    EXPECT_THAT(whatGetsThrough(), ElementsAre("touch", "cancel"));
    wait(200ms);
    EXPECT_THAT(whatGetsThrough(), IsEmpty());
    waitUntil([this] { return !scenes.isChanging(); });
    EXPECT_THAT(whatGetsThrough(), ElementsAre("wheel", "touch", "touch", "tap"));
}

TEST_F(Scenes, AChangeAskedForDuringAnotherWaitsItsTurn) {
    screen("c").onDidShow = [this] { scenes.gotoScene("a"); };
    scenes.gotoScene("b", 100ms);
    // Asking again for the scene that is already on its way adds nothing. The change to "c" waits
    // for it, and the one to "a" is asked for while "c" is being shown.
    scenes.gotoScene("b", 100ms);
    scenes.gotoScene("c");
    EXPECT_EQ(scenes.currentSceneName(), "b");
    log.clear();
    wait(200ms);
    EXPECT_THAT(log, ElementsAre("a didHide", "b willShow", "b didShow", "b willHide", "b didHide",
                                 "c willShow", "c didShow", "c willHide", "c didHide", "a willShow",
                                 "a didShow"));
}

TEST_F(Scenes, OnlyAModalOverlayShieldsTheScreenAndDoesSoFromItsFirstMoment) {
    addListeningSheet(screen("a").view());
    scenes.showOverlay<Diarist>({.isModal = true, .fade = 400ms}, log, "tour");
    // Asked before any time has passed, when the overlay has yet to fade in.
    EXPECT_THAT(whatGetsThrough(), IsEmpty());
    scenes.showOverlay<Diarist>({}, log, "info");
    EXPECT_THAT(whatGetsThrough(), ElementsAre("wheel", "touch", "touch", "tap"));
    wait(1s);
    // The tour is replaced during its fade, so it goes from willShow to willHide without a
    // didShow. It is destroyed some time after it was hidden, when the other overlay is already on
    // show.
    EXPECT_THAT(log, ElementsAre("tour made", "tour willShow", "tour willHide", "tour didHide",
                                 "info made", "info willShow", "info didShow", "tour destroyed"));
    scenes.gotoScene("b");
    EXPECT_EQ(scenes.overlay(), nullptr);
    EXPECT_FALSE(shows("info"));
}

TEST_F(Scenes, AnOverlayMayHideItselfAndItsWorkEndsAtOnce) {
    auto& overlay = scenes.showOverlay<Diarist>({.isModal = true}, log, "name");
    runtime().timers.after(1ms, overlay, [&] {
        scenes.hideOverlay();
        EXPECT_FALSE(overlay.view().isShowing());
    });
    // Due in the same frame as the timer above. Hiding the overlay ends it as an owner, so this
    // one must not run, although the object itself lives long enough for the check above.
    runtime().timers.after(1ms, overlay, [] { ADD_FAILURE(); });
    frame();
    EXPECT_EQ(log.back(), "name destroyed");
}

TEST_F(Scenes, AnOverlayShownWhileAnotherIsReplacedLeavesNothingBehind) {
    // Runs while "second" is taking the place of "first", and so asks for an overlay in the middle
    // of showing another. The outer call wins, and the follower must be hidden again.
    scenes.showOverlay<Diarist>({}, log, "first").onDidHide = [this] {
        scenes.showOverlay<Diarist>({.isModal = true}, log, "follower");
    };
    scenes.showOverlay<Diarist>({}, log, "second");
    EXPECT_TRUE(shows("second"));
    EXPECT_FALSE(shows("follower"));
    EXPECT_THAT(log, testing::Contains("follower didHide"));
}

TEST_F(Scenes, OneThatFailsToBuildLeavesTheAppUsable) {
    allowErrors();
    addListeningSheet(screen("a").view());
    scenes.gotoScene("broken", 100ms);
    // The two fail in different ways: the change of scene catches its error and reports it, which
    // is the one counted below, while showOverlay() throws to its caller. Neither may leave its
    // block on the input behind, as the tap at the end proves.
    EXPECT_ANY_THROW(scenes.showOverlay<Diarist>({.isModal = true}, log, "broken"));
    EXPECT_EQ(errors().size(), 1U);
    EXPECT_EQ(scenes.currentSceneName(), "a");
    EXPECT_THAT(whatGetsThrough(), testing::Contains("tap"));
}

} // namespace
} // namespace quibra
