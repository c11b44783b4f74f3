// A line of text that a tap turns into a text editor. Every title, unit and number of the panels is
// typed into one.
#pragma once

#include "platform/controls/textEditor.hpp"
#include "platform/core/signal.hpp"
#include "platform/display/group.hpp"

namespace quibra {

struct EntryLook {
    // At rest the text is wrapped at the style's width, and cut short beyond this height.
    TextStyle style;
    double heightLimit = 0;
    // The place of the text's box that lies on the field's origin.
    Point anchor = anchors::centre;
    // A long text first shrinks, down to this share of its size, to stay on one line.
    double leastScale = 1;

    EditorOptions editor;
    // The place at which the editor's box and the text's box coincide.
    Point editorAnchor = anchors::centre;
};

class EntryField : public Group {
public:
    EntryField(Stage& stage, Runtime& runtime, EntryLook look);

    // In full, however much of it shows.
    const std::string& text() const { return text_; }
    // Raises nothing.
    void setValue(std::string text);

    // Taking it away ends an edit under way, which still counts.
    void setEditable(bool editable);
    // What a tap does.
    void beginEdit();

    // After every keystroke that changes the editor's text.
    Signal<TextEditor&> typed;
    // An edit has ended with this text. The field goes on showing the old one until a listener
    // sets the new.
    Signal<const std::string&> entered;

private:
    void editorSaid(EditPhase phase);
    void fitText();

    Runtime& runtime_;
    EntryLook look_;
    std::string text_;
    Text& inputText_;
    Displayed<TextEditor> textField_; // only while an edit is under way
    bool isEditable_ = true;
};

} // namespace quibra
