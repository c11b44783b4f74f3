/*
 * Shows the stage in a widget and passes the widget's events to the runtime. After a frame,
 * present() first tells the input method about the focused editor's caret, then repaints if the
 * stage has changed. Painting renders into a picture that is kept between paints, and copies it to
 * the window with margins around it. Pointer events are tried first; keys go to the input, and
 * composed text goes to the focused editor.
 */
#include "platform/host/desktop/stageView.hpp"

#include "platform/display/painter.hpp"
#include "platform/input/inputMethodClient.hpp"
#include "platform/input/qtKeys.hpp"

#include <QGuiApplication>
#include <QWindow>

namespace quibra {
namespace {

// Beside the content, in a window of other proportions.
constexpr Color marginColor = Color::grey(48);

} // namespace

StageView::StageView(QWidget* parent, Runtime& runtime)
    : QWidget(parent), runtime_(runtime), pointers_(runtime.input, runtime.stage.size()) {
    // Qt then clears nothing before a paint, so paintEvent() has to cover the whole widget,
    // margins included.
    setAttribute(Qt::WA_OpaquePaintEvent);
    setAttribute(Qt::WA_AcceptTouchEvents);
    // Leaves the right button to the pointers, which pan with it.
    setContextMenuPolicy(Qt::PreventContextMenu);
    setFocusPolicy(Qt::ClickFocus);
}

void StageView::present() {
    followEditor();
    const QWindow* handle = window()->windowHandle();
    // While the window is not exposed nothing is rendered, so the stage still needs its redraw
    // when a paint event comes.
    if (runtime_.stage.needsRedraw() && handle && handle->isExposed())
        repaint();
}

QVariant StageView::inputMethodQuery(Qt::InputMethodQuery query) const {
    if (query == Qt::ImCursorRectangle && caret_) {
        return QRectF(toQt(viewport().toWindow(caret_->at(anchors::topLeft))),
                      toQt(viewport().toWindow(caret_->at(anchors::bottomRight))));
    }
    return editor() ? editor()->inputMethodQuery(query) : QWidget::inputMethodQuery(query);
}

bool StageView::event(QEvent* event) {
    if (pointers_.handle(*event, viewport())) {
        event->accept();
        return true;
    }
    switch (event->type()) {
    case QEvent::KeyPress:
    case QEvent::KeyRelease:
        // A key must not overtake the click before it, which may choose where it goes.
        runtime_.input.dispatch(runtime_.clock.elapsed());
        if (const std::optional<KeyEvent> key = fromQt(static_cast<QKeyEvent&>(*event)))
            runtime_.input.pressKey(*key);
        // Keys stop here, since QWidget would take Tab to move the focus between widgets.
        return true;
    case QEvent::InputMethod:
        if (editor())
            runtime_.guard.run([&] { editor()->compose(static_cast<QInputMethodEvent&>(*event)); });
        return true;
    default:
        return QWidget::event(event);
    }
}

// The stage is drawn at the window's own pixels and copied one to one, so nothing is resampled.
void StageView::paintEvent(QPaintEvent*) {
    const double pixelRatio = devicePixelRatioF();
    const double density = viewport().scale * pixelRatio;
    // Uncovering the window reuses the picture. A new scale or a screen with another pixel ratio
    // renders it afresh: scale 1.5 at ratio 2 gives density 3.
    if (runtime_.stage.needsRedraw() || density != pictureDensity_) {
        pictureDensity_ = density;
        runtime_.guard.run([&] { runtime_.stage.render(picture_, density); });
    }
    // The image borrows the picture's pixels without copying them, so the picture must stay
    // unchanged until it is drawn.
    const QImage image(reinterpret_cast<const uchar*>(picture_.pixels.data()), picture_.width,
                       picture_.height, QImage::Format_RGB32);
    const QRect content(toQt(viewport().origin * pixelRatio).toPoint(), image.size());
    // Rounded outwards, so that a width of 1501.5 pixels is covered as 1502.
    const QRect all = QRectF({}, QSizeF(size()) * pixelRatio).toAlignedRect();

    Painter::paintOn(*this, [&](QPainter& painter) {
        // Undoes Qt's own scaling; from here on, units are the window's pixels.
        painter.scale(1 / pixelRatio, 1 / pixelRatio);
        for (const QRect& margin : QRegion(all).subtracted(content))
            painter.fillRect(margin, toQt(marginColor));
        painter.drawImage(content.topLeft(), image);
    });
}

Viewport StageView::viewport() const {
    return {runtime_.stage.size(), Size{double(width()), double(height())}};
}

InputMethodClient* StageView::editor() const {
    // Null when nothing has the focus or what has it takes no composed text.
    return dynamic_cast<InputMethodClient*>(runtime_.input.keyboardFocus());
}

// Input methods are on only during an edit, and keep their candidates beside its caret.
void StageView::followEditor() {
    const auto caret = editor() ? std::optional(editor()->caretOnScreen()) : std::nullopt;
    // Stored before the input method is told, because its queries read the caret from here. An
    // unchanged caret ends the work for this frame.
    if (std::exchange(caret_, caret) == caret)
        return;
    // Changes only when an edit begins or ends; a caret that merely moves needs just the update
    // below.
    if (testAttribute(Qt::WA_InputMethodEnabled) != caret.has_value()) {
        setAttribute(Qt::WA_InputMethodEnabled, caret.has_value());
        QGuiApplication::inputMethod()->setVisible(caret.has_value());
    }
    QGuiApplication::inputMethod()->update(Qt::ImQueryAll);
}

} // namespace quibra
