#include "platform/controls/textEditor.hpp"

#include "platform/controls/editorWidget.hpp"
#include "platform/display/painter.hpp"
#include "platform/input/inputMethodClient.hpp"
#include "platform/input/qtKeys.hpp"
#include "platform/runtime.hpp"

#include <QCoreApplication>

namespace quibra {
namespace {

constexpr auto blinkPeriod = 530ms;
constexpr double caretWidth = 1.5;
constexpr Color caretColor = Color::hex(0x1A73E8);
constexpr Color placeholderColor = colors::black.withAlpha(0.3);
constexpr Color borderColor = colors::black.withAlpha(0.25);
constexpr double cornerRadius = 4;

// The share of the spare width that lies to the left of a line.
double leftShare(Align align) {
    return align == Align::Left ? 0 : align == Align::Centre ? 0.5 : 1;
}

} // namespace

// The edit in progress, and the window through which the text is seen.
class TextEditor::Native final : public InputMethodClient {
public:
    Native(TextEditor& editor, Runtime& runtime, EditorOptions editorOptions)
        : options(std::move(editorOptions)), widget(options), editor_(editor), runtime_(runtime) {
        widget.setWrapWidth(textArea().width());
    }

    Box bounds() const { return Box::around({}, options.size); }
    Box textArea() const;
    bool isEditing() const { return runtime_.input.keyboardFocus() == this; }
    void takeFocus();
    // After any change of the text, the caret or the size.
    void refresh();
    void draw(Painter& painter) const;

    bool touched(const TouchEvent& touch);
    bool tapped(const TapEvent& tap);
    bool scrolled(const TwoFingerEvent& event);

    void keyPressed(const KeyEvent& key) override;
    void keyboardFocusGained() override;
    void keyboardFocusLost() override;
    void compose(QInputMethodEvent& event) override {
        edit([&] { QCoreApplication::sendEvent(&widget, &event); });
    }
    QVariant inputMethodQuery(Qt::InputMethodQuery query) const override {
        return widget.inputMethodQuery(query);
    }
    Box caretOnScreen() const override;

    EditorOptions options;
    EditorWidget widget;
    Color textColor = colors::black;

private:
    void edit(const std::function<void()>& change);
    Point textOrigin() const;
    Point clampedScroll(Point scroll) const;
    void drawText(Painter& painter, const EditorWidget& text, Point origin, Color color) const;
    Point restingOrigin(const EditorWidget& text) const;

    TextEditor& editor_;
    Runtime& runtime_;
    std::unique_ptr<EditorWidget> placeholder_;
    Point scroll_;
    Scope blinking_;
    bool isCaretLit_ = false;
    bool isSelecting_ = false;
    EditPhase ending_ = EditPhase::Ended;
};

Box TextEditor::Native::textArea() const {
    const double inset = options.inset.value_or(options.fontSize * 0.4);
    Box area = bounds().widened(-inset, 0);
    if (options.isMultiLine) {
        // Room for whole lines only, so that too long a text is not cut through its letters.
        const double spare = std::fmod(area.height(), widget.lineHeight());
        area.top += std::min(inset, spare);
        area.bottom -= std::max(0.0, spare - inset);
    }
    return area;
}

void TextEditor::Native::takeFocus() {
    if (!isEditing())
        runtime_.input.setKeyboardFocus(*this, editor_);
}

void TextEditor::Native::refresh() {
    blinking_.reset();
    isCaretLit_ = isEditing();
    if (isEditing()) {
        const Box caret = widget.caret();
        const Size view = textArea().size();
        scroll_ =
            clampedScroll({std::min(std::max(scroll_.x, caret.right - view.width), caret.left),
                           std::min(std::max(scroll_.y, caret.bottom - view.height), caret.top)});
        runtime_.timers.every(blinkPeriod, blinking_, [this] {
            isCaretLit_ = !isCaretLit_;
            editor_.changed();
        });
    } else {
        scroll_ = {};
    }
    editor_.changed();
}

Point TextEditor::Native::clampedScroll(Point scroll) const {
    const Size text = widget.textSize();
    const Size view = textArea().size();
    if (options.isMultiLine)
        return {0, std::clamp(scroll.y, 0.0, std::max(0.0, text.height - view.height))};
    return {std::clamp(scroll.x, 0.0, std::max(0.0, text.width - view.width)), 0};
}

// Where the top-left corner of a text lies while it is not scrolled.
Point TextEditor::Native::restingOrigin(const EditorWidget& text) const {
    const Box area = textArea();
    if (options.isMultiLine)
        return area.at(anchors::topLeft);
    const Size size = text.textSize();
    const double spare = std::max(0.0, area.width() - size.width);
    return {area.left + spare * leftShare(options.align), -size.height / 2};
}

Point TextEditor::Native::textOrigin() const {
    return restingOrigin(widget) - scroll_;
}

Box TextEditor::Native::caretOnScreen() const {
    const Box caret = widget.caret();
    const Point top = editor_.localToContent(textOrigin() + caret.at(anchors::top));
    const Point bottom = editor_.localToContent(textOrigin() + caret.at(anchors::bottom));
    return {top.x, top.y, top.x + caretWidth, bottom.y};
}

void TextEditor::Native::draw(Painter& painter) const {
    painter.save();
    if (options.hasBackground) {
        painter.setPen(QPen(toQt(borderColor), 1));
        painter.setBrush(toQt(colors::white));
        painter.drawRoundedRect(toQt(bounds().widened(-0.5, -0.5)), cornerRadius, cornerRadius);
    }
    painter.setClipRect(toQt(textArea().widened(caretWidth, 0)), Qt::IntersectClip);
    if (isEditing() && widget.isBlank() && placeholder_)
        drawText(painter, *placeholder_, restingOrigin(*placeholder_), placeholderColor);
    else if (textColor.alpha > 0)
        drawText(painter, widget, textOrigin(), textColor);
    if (isCaretLit_ && !widget.textCursor().hasSelection()) {
        const QRectF caret = toQt(widget.caret().widened(caretWidth / 2, 0));
        painter.fillRect(caret.translated(toQt(textOrigin())), toQt(caretColor));
    }
    painter.restore();
}

void TextEditor::Native::drawText(Painter& painter, const EditorWidget& text, Point origin,
                                  Color color) const {
    painter.save();
    painter.translate(toQt(origin));
    text.draw(painter, Box::around(-origin, options.size), color);
    painter.restore();
}

bool TextEditor::Native::touched(const TouchEvent& touch) {
    if (touch.phase == Phase::Began)
        isSelecting_ = isEditing();
    if (!isSelecting_)
        return false;
    if (touch.isOver()) {
        isSelecting_ = false;
        runtime_.input.releaseFocus();
    } else if (isEditing()) {
        runtime_.input.setFocus(editor_);
        edit([&] {
            widget.finishComposing();
            widget.placeCaret(editor_.contentToLocal(touch.position) - textOrigin(),
                              touch.phase == Phase::Moved);
        });
    }
    return true;
}

bool TextEditor::Native::tapped(const TapEvent& tap) {
    if (!isEditing()) {
        takeFocus();
    } else if (tap.count > 1) {
        widget.select(tap.count == 2 ? QTextCursor::WordUnderCursor : QTextCursor::Document);
        refresh();
    }
    return true;
}

bool TextEditor::Native::scrolled(const TwoFingerEvent& event) {
    const Point scroll = clampedScroll(scroll_ - event.scroll);
    if (!isEditing() || scroll == scroll_)
        return false;
    scroll_ = scroll;
    editor_.changed();
    return true;
}

void TextEditor::Native::keyPressed(const KeyEvent& key) {
    if (key.name == "tab")
        return;
    if (key.name == "return" && !options.isMultiLine) {
        ending_ = EditPhase::Submitted;
        runtime_.input.dropKeyboardFocus();
        return;
    }
    QKeyEvent event = toQt(key);
    edit([&] { QCoreApplication::sendEvent(&widget, &event); });
}

void TextEditor::Native::keyboardFocusGained() {
    if (!placeholder_ && !options.placeholder.empty()) {
        placeholder_ = std::make_unique<EditorWidget>(options);
        placeholder_->setWrapWidth(textArea().width());
        placeholder_->replaceText(options.placeholder);
    }
    ending_ = EditPhase::Ended;
    editor_.userInput.emit(EditPhase::Began);
    widget.moveCursor(QTextCursor::End);
    widget.document()->clearUndoRedoStacks();
    refresh();
}

void TextEditor::Native::keyboardFocusLost() {
    edit([&] {
        widget.finishComposing();
        widget.moveCursor(QTextCursor::Start);
    });
    editor_.userInput.emit(ending_);
}

// Makes a change for the user, and tells the listeners if it has changed the text.
void TextEditor::Native::edit(const std::function<void()>& change) {
    const std::string before = widget.text();
    change();
    refresh();
    if (widget.text() != before)
        editor_.userInput.emit(EditPhase::Editing);
}

TextEditor::TextEditor(Stage& stage, Runtime& runtime, EditorOptions options)
    : DisplayObject(stage), native_(std::make_unique<Native>(*this, runtime, std::move(options))) {
    onTouch(*this, [this](const TouchEvent& touch) { return native_->touched(touch); });
    onTap(*this, [this](const TapEvent& tap) { return native_->tapped(tap); });
    onTwoFingers(*this, [this](const TwoFingerEvent& event) { return native_->scrolled(event); });
}

TextEditor::~TextEditor() = default;

std::string TextEditor::text() const {
    return native_->widget.text();
}

void TextEditor::setText(const std::string& text) {
    if (text == this->text())
        return;
    native_->widget.replaceText(text);
    native_->refresh();
}

Color TextEditor::textColor() const {
    return native_->textColor;
}

void TextEditor::setTextColor(Color color) {
    change(native_->textColor, color);
}

const EditorOptions& TextEditor::options() const {
    return native_->options;
}

void TextEditor::setSize(Size size) {
    if (!change(native_->options.size, size))
        return;
    native_->widget.setWrapWidth(native_->textArea().width());
    native_->refresh();
}

void TextEditor::takeKeyboardFocus() {
    native_->takeFocus();
}

bool TextEditor::isEditing() const {
    return native_->isEditing();
}

Box TextEditor::localBounds() const {
    return native_->bounds();
}

void TextEditor::draw(Painter& painter) const {
    native_->draw(painter);
}

} // namespace quibra
