// A real text editor, with caret, selection, clipboard and input methods, that slides, scrolls,
// clips and hides like any other display object.
#pragma once

#include "platform/core/signal.hpp"
#include "platform/display/text.hpp"

#include <memory>

namespace quibra {

class Runtime;

// Which on-screen keyboard a device should offer.
enum class Keyboard { Default, NoEmoji, Decimal, NumbersAndPunctuation, Phone };

struct EditorOptions {
    Size size;
    double fontSize = 16;
    Align align = Align::Left;
    bool isMultiLine = false; // return then breaks the line instead of submitting
    bool hasBackground = false;
    Keyboard keyboard = Keyboard::Default;
    std::string placeholder;     // shows while the text is empty and being edited
    std::optional<double> inset; // between the edges and the text; without one, 0.4 em
};

// An edit is Began, an Editing for each change by the user, and then exactly one of Ended (the
// focus was lost) and Submitted (return, which also drops the focus).
enum class EditPhase { Began, Editing, Ended, Submitted };

// It is centred on its origin. A tap gives it the keyboard focus, and is consumed. Until then it
// lets touches pass, so that a drag that starts on it scrolls what it lies in. One that is removed
// in mid-edit says nothing more: drop the keyboard focus first to have the edit applied.
class TextEditor : public DisplayObject {
public:
    TextEditor(Stage& stage, Runtime& runtime, EditorOptions options);
    ~TextEditor() override;

    std::string text() const;
    // Raises nothing. The same text again leaves the caret alone.
    void setText(const std::string& text);
    Color textColor() const;
    void setTextColor(Color color);
    const EditorOptions& options() const;
    void setSize(Size size);

    // Begins an edit, with the caret after the text that the listeners of Began have left.
    void takeKeyboardFocus();
    bool isEditing() const;

    Box localBounds() const override;

    Signal<EditPhase> userInput;

protected:
    void draw(Painter& painter) const override;

private:
    class Native;
    std::unique_ptr<Native> native_;
};

} // namespace quibra
