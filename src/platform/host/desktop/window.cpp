/*
 * Drives the app from Qt's event loop. run() ties a Runtime and its StageView to the native
 * widget, and a one-shot timer then calls frame(), which polls for a stop signal, advances the
 * runtime, shows a waiting alert, presents the view and starts the timer again. Window forwards
 * its calls to Native, which turns Qt's activation and close events into the app's suspend, resume
 * and exit, and drops into the fileDropped signal. Answers from alerts and file dialogs come back
 * later through callbacks.
 */
#include "platform/host/desktop/window.hpp"

#include "platform/core/assets.hpp"
#include "platform/host/desktop/alertSheet.hpp"
#include "platform/host/desktop/stageView.hpp"
#include "platform/host/desktop/stopSignals.hpp"

#include <QApplication>
#include <QFileDialog>
#include <QMimeData>
#include <QPointer>
#include <QScreen>
#include <QStandardPaths>
#include <QTimer>
#include <deque>

namespace quibra {
namespace {

constexpr Size largeTablet{1280, 800};
constexpr Size smallTablet{1024, 768};
constexpr QSize smallestWindow{240, 180};

QSize freeScreenSpace() {
    return QGuiApplication::primaryScreen()->availableSize();
}

// A picture that is missing or can't be decoded leaves the icon empty, and the window still opens.
QIcon iconFrom(const std::string& path) {
    QPixmap picture;
    picture.loadFromData(QByteArray::fromStdString(readAsset(path).value_or("")));
    QIcon icon;
    for (const int side : {32, 64, 128})
        icon.addPixmap(picture.scaled(side, side, Qt::KeepAspectRatio, Qt::SmoothTransformation));
    return icon;
}

Path pathOf(const QString& file) {
    return QFile::encodeName(file).toStdString();
}

// Links to anything but local files are skipped, so the result may be empty, which dragEnterEvent
// takes as a reason to refuse.
std::vector<Path> filesIn(const QMimeData& data) {
    std::vector<Path> files;
    for (const QUrl& url : data.urls()) {
        if (url.isLocalFile())
            files.push_back(pathOf(url.toLocalFile()));
    }
    return files;
}

} // namespace

Size defaultContentSize() {
    // This takes 40 off the width and 60 off the height, so the large tablet needs 1320 by 860 of
    // free space. The small one is returned even where it doesn't fit; run() scales it down then.
    const QSize space = freeScreenSpace().shrunkBy({20, 40, 20, 20}); // room for the decorations
    const bool fits = largeTablet.width <= space.width() && largeTablet.height <= space.height();
    return fits ? largeTablet : smallTablet;
}

class Window::Native : public QWidget {
public:
    explicit Native(Window& window) : window_(window) {
        setAcceptDrops(true);
        setMinimumSize(smallestWindow);
        // Each frame starts the timer for the next, so timeouts can't pile up behind a slow frame.
        ticker_.setSingleShot(true);
        ticker_.setTimerType(Qt::PreciseTimer);
        connect(&ticker_, &QTimer::timeout, this, [this] { frame(); });
    }

    void run(Runtime& runtime);
    void queueAlert(const Alert& alert, std::function<void(int)> pressed);
    QFileDialog& makeFileDialog(const QString& title, PathChosen chosen);

protected:
    void resizeEvent(QResizeEvent* event) override;
    void changeEvent(QEvent* event) override;
    void closeEvent(QCloseEvent* event) override;
    void dragEnterEvent(QDragEnterEvent* event) override;
    void dropEvent(QDropEvent* event) override;

private:
    struct QueuedAlert {
        Alert alert;
        std::function<void(int)> pressed;
    };

    void frame();
    void showNextAlert();

    Window& window_;
    Runtime* runtime_ = nullptr; // like the view, only while the window runs
    std::unique_ptr<StageView> view_;
    QTimer ticker_;
    Duration frameDue_{};
    // Makes suspend and resume alternate: losing the activation twice raises one suspend, and the
    // first activation raises no resume.
    bool isSuspended_ = false;
    std::deque<QueuedAlert> alerts_;
    // Becomes null by itself once the sheet is deleted, which is what lets the next alert show.
    QPointer<AlertSheet> sheet_;
    int openFileDialogs_ = 0;
    QString saveFolder_ = QStandardPaths::writableLocation(QStandardPaths::DocumentsLocation);
};

void Window::Native::run(Runtime& runtime) {
    runtime_ = &runtime;
    // Must be in place before show(), because changeEvent checks only runtime_ and then uses the
    // view.
    view_ = std::make_unique<StageView>(this, runtime);
    const QSize content(qRound(runtime.stage.size().width), qRound(runtime.stage.size().height));
    // Shrinks to fit but never enlarges: 1024 by 768 in a free space of 1000 by 700 becomes 933 by
    // 700, and in a larger space it stays as it is.
    resize(content.boundedTo(content.scaled(freeScreenSpace(), Qt::KeepAspectRatio)));
    show();
    activateWindow();
    view_->setFocus();

    frameDue_ = runtime.clock.elapsed();
    ticker_.start(0);
    QApplication::exec();
    ticker_.stop();

    // Raised while the view still exists. runtime_ is cleared before the view goes, so that an
    // activation change during the teardown finds nothing to act on.
    runtime.raise(ApplicationExit{});
    runtime_ = nullptr;
    view_.reset();
    hide();
}

void Window::Native::frame() {
    // The handler merely sets a flag, so the stop takes effect here, at the next frame. Returning
    // without starting the timer ends the beat.
    if (hasStopSignalArrived()) {
        QApplication::exit();
        return;
    }
    runtime_->frame();
    showNextAlert();
    view_->present();

    // Frames keep to a fixed beat, so the timer's whole milliseconds don't add up to a drift. Time
    // that a slow frame has lost is not caught up on.
    const Duration now = runtime_->clock.elapsed();
    // With a frame due at 100, a period of 16 and the clock at 105, the next is due at 116 and the
    // wait is 11. With the clock at 130, it is due at 130 and the wait is 0.
    frameDue_ = std::max(frameDue_ + framePeriod, now);
    ticker_.start(qRound((frameDue_ - now).count()));
}

void Window::Native::queueAlert(const Alert& alert, std::function<void(int)> pressed) {
    alerts_.push_back({alert, std::move(pressed)});
}

void Window::Native::showNextAlert() {
    // A pressed sheet lives on until the event loop deletes it, so the next alert waits for a
    // later frame.
    if (sheet_ || alerts_.empty())
        return;
    const QueuedAlert next = std::move(alerts_.front());
    alerts_.pop_front();
    view_->cancelGestures();
    sheet_ = new AlertSheet(*this, next.alert, [this, pressed = next.pressed](int button) {
        // This callback was handed to the sheet, so deleting the sheet at once could destroy the
        // callback while it runs.
        sheet_->deleteLater();
        if (view_)
            view_->setFocus();
        pressed(button);
    });
    sheet_->setGeometry(rect());
    sheet_->show();
    sheet_->setFocus();
}

// The dialog counts as open from here on, and only its finished signal lowers the count, so the
// caller must open it. chosen is called once, with a path or with nothing after a cancel.
QFileDialog& Window::Native::makeFileDialog(const QString& title, PathChosen chosen) {
    auto* dialog =
        new QFileDialog(this, title, QDir(saveFolder_).exists() ? saveFolder_ : QDir::homePath());
    ++openFileDialogs_;
    connect(dialog, &QDialog::finished, this,
            [this, dialog, chosen = std::move(chosen)](int result) {
                --openFileDialogs_;
                dialog->deleteLater();
                activateWindow();
                if (result != QDialog::Accepted || dialog->selectedFiles().isEmpty())
                    return chosen(std::nullopt);
                // Both kinds of dialog start from this folder next time; a cancelled one leaves it
                // unchanged.
                saveFolder_ = dialog->directory().path();
                chosen(pathOf(dialog->selectedFiles().constFirst()));
            });
    return *dialog;
}

// No layout manages the view or the sheet, so both are fitted to the window by hand.
void Window::Native::resizeEvent(QResizeEvent*) {
    if (view_)
        view_->setGeometry(rect());
    if (sheet_)
        sheet_->setGeometry(rect());
}

void Window::Native::changeEvent(QEvent* event) {
    QWidget::changeEvent(event);
    if (event->type() != QEvent::ActivationChange || !runtime_)
        return;
    if (isActiveWindow()) {
        if (std::exchange(isSuspended_, false))
            runtime_->raise(ApplicationResume{});
        return;
    }
    view_->cancelGestures();
    // Going to a dialog of the app's own is not leaving the app.
    if (openFileDialogs_ == 0 && !std::exchange(isSuspended_, true))
        runtime_->raise(ApplicationSuspend{});
}

// The window stays until the app has heard of its exit.
void Window::Native::closeEvent(QCloseEvent* event) {
    event->ignore();
    QApplication::exit();
}

// Always as a copy: the source of an accepted move would delete the user's file.
void Window::Native::dragEnterEvent(QDragEnterEvent* event) {
    event->setDropAction(Qt::CopyAction);
    // Qt doesn't take on an action that the drag's source rules out, so reading it back refuses a
    // source that allows no copy.
    event->setAccepted(event->dropAction() == Qt::CopyAction &&
                       !filesIn(*event->mimeData()).empty());
}

void Window::Native::dropEvent(QDropEvent* event) {
    event->setDropAction(Qt::CopyAction);
    event->accept();
    for (const Path& file : filesIn(*event->mimeData()))
        window_.fileDropped.emit(file);
}

Window::Window(std::string_view title, const std::string& icon)
    : native_(std::make_unique<Native>(*this)) {
    QGuiApplication::setDesktopFileName("quibra");
    QApplication::setWindowIcon(iconFrom(icon));
    native_->setWindowTitle(QString::fromStdString(std::string(title)));
}

// Defined here because the unique_ptr needs the complete Native to delete it.
Window::~Window() = default;

void Window::run(Runtime& runtime) {
    native_->run(runtime);
}

void Window::comeToFront() {
    // Clears the minimised bit alone, so a window that was maximised comes back maximised.
    native_->setWindowState((native_->windowState() & ~Qt::WindowMinimized) | Qt::WindowActive);
    native_->raise();
    native_->activateWindow();
}

void Window::showAlert(const Alert& alert, std::function<void(int)> pressed) {
    native_->queueAlert(alert, std::move(pressed));
}

void Window::chooseFileToSave(const std::string& suggestedName, PathChosen chosen) {
    QFileDialog& dialog = native_->makeFileDialog("Save a copy", std::move(chosen));
    dialog.setAcceptMode(QFileDialog::AcceptSave);
    dialog.setNameFilter("Quibra model (*.qbr)");
    // Before the dialog asks whether to replace a file, so that it asks of the right one.
    dialog.setDefaultSuffix("qbr");
    dialog.selectFile(QFile::decodeName(suggestedName.c_str()));
    // open() returns at once, so frames go on behind the dialog.
    dialog.open();
}

void Window::chooseFolder(PathChosen chosen) {
    QFileDialog& dialog = native_->makeFileDialog("Save copies in a folder", std::move(chosen));
    dialog.setFileMode(QFileDialog::Directory);
    dialog.setOption(QFileDialog::ShowDirsOnly);
    dialog.open();
}

} // namespace quibra
