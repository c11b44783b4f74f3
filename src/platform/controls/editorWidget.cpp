#include "platform/controls/editorWidget.hpp"

#include "platform/display/fonts.hpp"
#include "platform/display/painter.hpp"

#include <QAbstractTextDocumentLayout>
#include <QGuiApplication>
#include <QMimeData>
#include <QRegularExpression>
#include <QScrollBar>
#include <QTextBlock>

namespace quibra {
namespace {

// Qt's fonts come in whole pixels, so the text is laid out at one large size and drawn scaled.
constexpr int layoutEm = 100;
constexpr Color selectionColor = Color::hex(0xB3D7FF);

Qt::InputMethodHints hintsFor(Keyboard keyboard) {
    switch (keyboard) {
    case Keyboard::Decimal:
        return Qt::ImhFormattedNumbersOnly;
    case Keyboard::NumbersAndPunctuation:
        return Qt::ImhPreferNumbers;
    case Keyboard::Phone:
        return Qt::ImhDialableCharactersOnly;
    default:
        return Qt::ImhNone;
    }
}

QTextOption layoutOption(const EditorOptions& options) {
    QTextOption layout;
    layout.setTextDirection(Qt::LayoutDirectionAuto);
    if (!options.isMultiLine) {
        // A single line is aligned as a whole, by the one who scrolls it.
        layout.setAlignment(Qt::AlignLeft | Qt::AlignAbsolute);
        layout.setFlags(QTextOption::IncludeTrailingSpaces);
    } else if (options.align != Align::Left) {
        layout.setAlignment(options.align == Align::Centre ? Qt::AlignHCenter : Qt::AlignTrailing);
    }
    return layout;
}

} // namespace

EditorWidget::EditorWidget(const EditorOptions& options)
    : isMultiLine_(options.isMultiLine), pointsPerPixel_(options.fontSize / layoutEm) {
    setFont(toQt(Font::Roboto, layoutEm));
    setAcceptRichText(false);
    setInputMethodHints(hintsFor(options.keyboard).setFlag(Qt::ImhMultiLine, isMultiLine_));
    document()->setDocumentMargin(0);
    document()->setDefaultTextOption(layoutOption(options));
    setLineWrapMode(FixedPixelWidth);
    setWordWrapMode(isMultiLine_ ? QTextOption::WrapAtWordBoundaryOrAnywhere : QTextOption::NoWrap);
}

std::string EditorWidget::text() const {
    return fitted(document()->toRawText()).toStdString();
}

void EditorWidget::replaceText(const std::string& text) {
    QTextCursor cursor = textCursor();
    const int fromEnd = document()->characterCount() - cursor.position();
    cursor.select(QTextCursor::Document);
    cursor.insertText(fitted(QString::fromStdString(text)));
    // Undoing a correction would only bring back what is then corrected again.
    document()->clearUndoRedoStacks();
    cursor.setPosition(std::max(0, document()->characterCount() - fromEnd));
    setTextCursor(cursor);
}

void EditorWidget::setWrapWidth(double width) {
    setLineWrapColumnOrWidth(std::max(1, qRound(width / pointsPerPixel_)));
}

void EditorWidget::finishComposing() {
    if (composing().isEmpty())
        return;
    QInputMethodEvent commit;
    commit.setCommitString(composing());
    inputMethodEvent(&commit);
    QGuiApplication::inputMethod()->reset();
}

bool EditorWidget::isBlank() const {
    return document()->isEmpty() && composing().isEmpty();
}

Size EditorWidget::textSize() const {
    const double height = document()->size().height();
    return Size{document()->idealWidth(), height} * pointsPerPixel_;
}

double EditorWidget::lineHeight() const {
    return fontMetrics().lineSpacing() * pointsPerPixel_;
}

Box EditorWidget::caret() const {
    const QRectF caret =
        cursorRect().translated(horizontalScrollBar()->value(), verticalScrollBar()->value());
    const double x = caret.left() * pointsPerPixel_;
    return {x, caret.top() * pointsPerPixel_, x, caret.bottom() * pointsPerPixel_};
}

void EditorWidget::placeCaret(Point at, bool extendSelection) {
    // Above or below a single line, a finger still means the character it is level with.
    if (!isMultiLine_)
        at.y = textSize().height / 2;
    const int hit = document()->documentLayout()->hitTest(toQt(at / pointsPerPixel_), Qt::FuzzyHit);
    QTextCursor cursor = textCursor();
    cursor.setPosition(std::max(0, hit),
                       extendSelection ? QTextCursor::KeepAnchor : QTextCursor::MoveAnchor);
    setTextCursor(cursor);
}

void EditorWidget::select(QTextCursor::SelectionType unit) {
    QTextCursor cursor = textCursor();
    cursor.select(unit);
    setTextCursor(cursor);
}

void EditorWidget::draw(Painter& painter, const quibra::Box& part, Color color) const {
    QAbstractTextDocumentLayout::PaintContext context;
    context.palette.setColor(QPalette::Text, toQt(color));
    context.clip =
        QTransform::fromScale(1 / pointsPerPixel_, 1 / pointsPerPixel_).mapRect(toQt(part));
    if (textCursor().hasSelection()) {
        QTextCharFormat selected;
        selected.setBackground(toQt(selectionColor));
        context.selections.append({textCursor(), selected});
    }
    painter.save();
    painter.scale(pointsPerPixel_, pointsPerPixel_);
    painter.paintWithQt([&](QPainter& qt) { document()->documentLayout()->draw(&qt, context); });
    painter.restore();
}

void EditorWidget::insertFromMimeData(const QMimeData* source) {
    if (source->hasText())
        insertPlainText(fitted(source->text()));
}

// With every kind of line break as "\n", or as a blank where there is only one line.
QString EditorWidget::fitted(QString text) const {
    static const QRegularExpression lineBreak("\\R");
    return text.replace(lineBreak, isMultiLine_ ? "\n" : " ");
}

QString EditorWidget::composing() const {
    return textCursor().block().layout()->preeditAreaText();
}

} // namespace quibra
