// The window on Qt's off-screen platform, fed with the events that a window system would send.
#include "platform/host/desktop/window.hpp"

#include "driver/rig.hpp"
#include "platform/controls/textEditor.hpp"
#include "platform/display/shapes.hpp"
#include "platform/host/desktop/stageView.hpp"

#include <QApplication>
#include <QFileDialog>
#include <QMimeData>
#include <QPushButton>
#include <QStandardPaths>
#include <QTest>
#include <QTimer>
#include <gmock/gmock.h>

namespace quibra {
namespace {

using testing::ElementsAre;
using testing::FieldsAre;
using testing::IsEmpty;
using testing::SizeIs;

// The content is 400 x 300 and shows at twice its size, between margins of 100 to left and right.
class WindowTest : public testing::Test {
protected:
    // Covers the content with one rectangle that notes the touches and gestures it gets. Its
    // centre is at (200, 150), so it reaches from (0, 0) to (400, 300).
    WindowTest() {
        auto& ground = rig.stage().root().add<Rect>(Size{400, 300}, colors::red);
        ground.setPosition({200, 150});
        ground.onTouch(ground, [this](const TouchEvent& touch) {
            touches.emplace_back(touch.phase, touch.position);
            return true;
        });
        ground.onTwoFingers(ground, [this](const TwoFingerEvent& event) {
            gestures.push_back(event);
            return true;
        });
        rig.runtime().input.setMultitouch(true);
        rig.runtime().systemEvent.connect(ground, [this](const SystemEvent& event) {
            // In the order of the alternatives of SystemEvent, because index() picks the name.
            // Reordering them would mix up the names, and an index beyond the fourth throws.
            constexpr std::array names{"open", "resume", "suspend", "exit"};
            systemEvents.emplace_back(names.at(event.index()));
        });
    }

    // Runs the window, acts in it, and closes it.
    void use(const std::function<void()>& actions) {
        // Queued before run, which blocks until the window closes, so the actions take place
        // inside its event loop.
        QTimer::singleShot(0, [&] {
            // Window gives no access to its widgets, so the view is looked up among those of the
            // application; the first match is kept.
            for (QWidget* widget : QApplication::allWidgets())
                view = view ? view : dynamic_cast<StageView*>(widget);
            top = view->window();
            // The height allows a scale of 600 / 300 = 2 and the width 2.5. The smaller one
            // counts, so the picture is 800 wide and leaves 100 on either side.
            top->resize(1000, 600);
            EXPECT_TRUE(QTest::qWaitForWindowActive(top));
            actions();
            // Ends run, and brings the "exit" that the tests expect last.
            top->close();
        });
        window.run(rig.runtime());
    }

    // Runs the event loop until a new frame begins, so that input sent before has had its turn
    // when the test goes on.
    void awaitFrame() {
        const Scope listening;
        bool hasRun = false;
        rig.runtime().enterFrame.connect(listening, [&] { hasRun = true; });
        EXPECT_TRUE(QTest::qWaitFor([&] { return hasRun; }));
    }

    // Takes pixels of the window. A pixel (x, y) is the point ((x - 100) / 2, y / 2) of the
    // content.
    void drag(Qt::MouseButton button, QPoint from, QPoint to) {
        QTest::mousePress(top->windowHandle(), button, {}, from);
        QTest::mouseMove(top->windowHandle(), to);
        QTest::mouseRelease(top->windowHandle(), button, {}, to);
        awaitFrame();
    }

    Rig rig{{.screen = {400, 300}}};
    Window window{"Test", "images/quibraIcon.svg"};
    // Set by use(), and valid while its actions run.
    StageView* view = nullptr;
    QWidget* top = nullptr;
    std::vector<std::pair<Phase, Point>> touches;
    std::vector<TwoFingerEvent> gestures;
    std::vector<std::string> systemEvents;
};

TEST_F(WindowTest, ScalesThePictureAndKeepsItsProportions) {
    use([&] {
        const QImage shot = top->grab().toImage();
        // The picture covers the columns 100 to 899, so one pixel further out on either side is
        // margin.
        for (const QPoint corner : {QPoint(100, 0), QPoint(899, 599)})
            EXPECT_EQ(shot.pixelColor(corner), Qt::red);
        for (const QPoint margin : {QPoint(99, 0), QPoint(900, 599)})
            EXPECT_NE(shot.pixelColor(margin), Qt::red);
    });
}

TEST_F(WindowTest, TheLeftButtonIsAFingerThatStaysOnTheContent) {
    use([&] {
        // Begins in the margin, so no touch starts, even though the pointer ends on the content.
        drag(Qt::LeftButton, {50, 100}, {300, 100});
        EXPECT_THAT(touches, IsEmpty());
        // Begins at (100, 50) and leaves on the left. The end would be at (-25, 100) and is held
        // at x = 0.
        drag(Qt::LeftButton, {300, 100}, {50, 200});
    });
    EXPECT_THAT(touches, ElementsAre(FieldsAre(Phase::Began, Point{100, 50}),
                                     FieldsAre(Phase::Moved, Point{0, 100}),
                                     FieldsAre(Phase::Ended, Point{0, 100})));
}

TEST_F(WindowTest, TheWheelAndTheOtherButtonsAreTwoFingersThatPressNothing) {
    use([&] {
        // A drag by (40, -20) pixels is (20, -10) points. The gesture stays at the point of the
        // press, and its scale remains 1.
        drag(Qt::RightButton, {300, 100}, {340, 80});
        drag(Qt::MiddleButton, {300, 100}, {300, 120});
        // Has an angle of 120, the usual step of a wheel, and no pixel distance. It gives a scale
        // above 1 and a move of 60 in the last field alone, so it can be told from a drag.
        QWheelEvent wheel({500, 300}, {}, {}, {0, 120}, {}, {}, Qt::NoScrollPhase, false);
        QApplication::sendEvent(view, &wheel);
        awaitFrame();
    });
    EXPECT_THAT(touches, IsEmpty());
    EXPECT_THAT(gestures,
                ElementsAre(FieldsAre(Point{100, 50}, 1, Point{20, -10}, Point{20, -10}),
                            FieldsAre(Point{100, 50}, 1, Point{0, 10}, Point{0, 10}),
                            FieldsAre(Point{200, 150}, testing::Gt(1), Point{}, Point{0, 60})));
}

TEST_F(WindowTest, ATouchScreenGivesRealFingers) {
    const std::unique_ptr<QPointingDevice> screen(QTest::createTouchDevice());
    use([&] {
        // Each call makes a sequence that sends its event when the temporary is destroyed, so
        // every statement below is one touch event.
        const auto fingers = [&] { return QTest::touchEvent(top->windowHandle(), screen.get()); };
        fingers().press(0, {300, 100});
        // The first finger has to be listed although it rests, as a touch event describes all
        // fingers that are down.
        fingers().stationary(0).press(1, {500, 100});
        fingers().release(0, {300, 100}).release(1, {500, 100});
        awaitFrame();
    });
    EXPECT_THAT(touches, ElementsAre(FieldsAre(Phase::Began, Point{100, 50}),
                                     FieldsAre(Phase::Began, Point{200, 50}),
                                     FieldsAre(Phase::Ended, Point{100, 50}),
                                     FieldsAre(Phase::Ended, Point{200, 50})));
}

TEST_F(WindowTest, LeavingItCancelsTheTouchAndSuspendsUntilItIsActiveAgain) {
    use([&] {
        QTest::mousePress(top->windowHandle(), Qt::LeftButton, {}, {300, 100});
        awaitFrame();
        // Another active window takes the touch away at once, without a release.
        QWidget other;
        other.show();
        EXPECT_TRUE(QTest::qWaitForWindowActive(&other));
        // Comes after the touch was cancelled, so it must not add an Ended.
        QTest::mouseRelease(top->windowHandle(), Qt::LeftButton, {}, {300, 100});
        top->activateWindow();
        EXPECT_TRUE(QTest::qWaitForWindowActive(top));
        awaitFrame();
    });
    EXPECT_THAT(touches, ElementsAre(FieldsAre(Phase::Began, Point{100, 50}),
                                     FieldsAre(Phase::Cancelled, Point{100, 50})));
    EXPECT_THAT(systemEvents, ElementsAre("suspend", "resume", "exit"));
}

TEST_F(WindowTest, AlertsShowInTurnAndKeepInputFromTheApp) {
    std::vector<int> answers;
    const auto note = [&](int button) { answers.push_back(button); };
    // Both are asked for before the window runs, so they have to be kept until it can show them.
    window.showAlert({"First", "Choose", {"No", "Yes"}}, note);
    window.showAlert({"Second", "Just so you know"}, note);
    use([&] {
        awaitFrame();
        drag(Qt::LeftButton, {110, 10}, {120, 20});
        // With two buttons to choose from, Return must not decide for the user.
        QTest::keyClick(top->windowHandle(), Qt::Key_Return);
        EXPECT_THAT(answers, IsEmpty());
        const auto buttons = top->findChildren<QPushButton*>();
        // Two buttons in all means that the second alert, with a button of its own, is still
        // waiting.
        ASSERT_THAT(buttons, SizeIs(2));
        const QPoint yes = buttons[1]->mapTo(top, buttons[1]->rect().center());
        // Pressing and releasing at one place is a click. The frame that drag waits for gives the
        // second alert time to appear.
        drag(Qt::LeftButton, yes, yes);
        // A lone button does take Return, and answers with index 0.
        QTest::keyClick(top->windowHandle(), Qt::Key_Return);
    });
    EXPECT_THAT(answers, ElementsAre(1, 0));
    EXPECT_THAT(touches, IsEmpty());
    // An alert belongs to the window, so the app is not suspended meanwhile.
    EXPECT_THAT(systemEvents, ElementsAre("exit"));
}

TEST_F(WindowTest, ItsOwnFileDialogSavesAModelAndDoesNotSuspendTheApp) {
    const TemporaryFolder folder;
    QStandardPaths::setTestModeEnabled(true); // the dialog remembers its last folder
    std::optional<Path> target;
    use([&] {
        window.chooseFileToSave("model.qbr", [&](const auto& chosen) { target = chosen; });
        // The dialog is a child of the window, which is how it can be found here.
        auto* dialog = top->findChild<QFileDialog*>();
        EXPECT_TRUE(QTest::qWaitForWindowActive(dialog));
        EXPECT_THAT(dialog->nameFilters(), ElementsAre("Quibra model (*.qbr)"));
        // Typed without an extension; the chosen path must end in .qbr.
        dialog->selectFile(QString::fromStdString(folder.path() / "copy"));
        // accept is protected in QFileDialog but public in QDialog. It is virtual, so the file
        // dialog's own version runs all the same.
        static_cast<QDialog*>(dialog)->accept();
        EXPECT_TRUE(QTest::qWaitForWindowActive(top));
    });
    EXPECT_EQ(target, folder.path() / "copy.qbr");
    EXPECT_THAT(systemEvents, ElementsAre("exit"));
}

TEST_F(WindowTest, TakesADroppedFileAsACopyEvenWhenAMoveIsOffered) {
    const Scope listening;
    std::vector<Path> dropped;
    window.fileDropped.connect(listening, [&](const Path& file) { dropped.push_back(file); });
    QMimeData data;
    // The second URL is no local file and must be passed over without spoiling the first.
    data.setUrls({QUrl::fromLocalFile("/models/a b.qbr"), QUrl("https://example.org/c.qbr")});
    use([&] {
        const Qt::DropActions offered = Qt::MoveAction | Qt::CopyAction;
        // Shift asks for a move where both actions are offered.
        QDragEnterEvent enter({300, 100}, offered, &data, Qt::LeftButton, Qt::ShiftModifier);
        // Has to come before the drop, which Qt delivers to the widget that accepted the drag.
        QApplication::sendEvent(top->windowHandle(), &enter);
        QDropEvent drop({300, 100}, offered, &data, Qt::LeftButton, Qt::ShiftModifier);
        QApplication::sendEvent(top->windowHandle(), &drop);
        // The answer tells the source what was done. After a move it might delete its file.
        EXPECT_EQ(drop.dropAction(), Qt::CopyAction);
    });
    EXPECT_THAT(dropped, ElementsAre("/models/a b.qbr"));
}

TEST_F(WindowTest, KeysAndInputMethodsReachTheEditorThatWasClicked) {
    // Centred on (100, 50) and 100 x 30 in size, so in the window it covers (200, 70) to (400,
    // 130), the area checked for the cursor below.
    auto& editor = rig.stage().root().add<TextEditor>(rig.runtime(), EditorOptions{{100, 30}});
    editor.setPosition({100, 50});
    use([&] {
        QTest::mouseClick(top->windowHandle(), Qt::LeftButton, {}, {300, 100});
        QTest::keyClick(top->windowHandle(), 'x');
        // Selects the "x", so that the "B" replaces it.
        QTest::keyClick(top->windowHandle(), Qt::Key_A, Qt::ControlModifier);
        QTest::keyClick(top->windowHandle(), 'B');
        awaitFrame();
        EXPECT_TRUE(view->testAttribute(Qt::WA_InputMethodEnabled));
        EXPECT_TRUE(QRectF(200, 70, 200, 60)
                        .contains(view->inputMethodQuery(Qt::ImCursorRectangle).toRectF()));

        QInputMethodEvent composing("みず", {});
        QApplication::sendEvent(view, &composing);
        // Text that is still being composed is not yet part of the editor's text.
        EXPECT_EQ(editor.text(), "B");
        QInputMethodEvent commit;
        commit.setCommitString("水");
        QApplication::sendEvent(view, &commit);
        QApplication::sendEvent(view, &composing);
        // Losing the focus in the middle of a composition keeps what was composed so far, hence
        // the "みず" at the end.
        rig.runtime().input.dropKeyboardFocus();
    });
    EXPECT_EQ(editor.text(), "B水みず");
}

} // namespace
} // namespace quibra
