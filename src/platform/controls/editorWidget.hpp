// The Qt editor inside a TextEditor. It is never shown: it does the editing, and its text is drawn
// with the stage's painter. Its measures are points from the top-left corner of the text.
#pragma once

#include "platform/controls/textEditor.hpp"

#include <QTextEdit>

namespace quibra {

class EditorWidget : public QTextEdit {
public:
    explicit EditorWidget(const EditorOptions& options);

    std::string text() const;
    // The caret stays as far from the end as it was, so it follows a correction of what was typed.
    void replaceText(const std::string& text);
    void setWrapWidth(double width);
    // Accepts what an input method has composed so far.
    void finishComposing();
    bool isBlank() const;

    Size textSize() const;
    double lineHeight() const;
    // A box of no width.
    quibra::Box caret() const;
    void placeCaret(Point at, bool extendSelection);
    void select(QTextCursor::SelectionType unit);

    // Draws the part of the text that lies in a box.
    void draw(Painter& painter, const quibra::Box& part, Color color) const;

protected:
    void insertFromMimeData(const QMimeData* source) override;

private:
    QString fitted(QString text) const;
    QString composing() const;

    bool isMultiLine_;
    double pointsPerPixel_;
};

} // namespace quibra
