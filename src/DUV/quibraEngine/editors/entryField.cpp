/*
 * Shows a text and swaps it for an editor during an edit. beginEdit creates the editor and hides
 * the text; editorSaid passes keystrokes to typed and, at the end, removes the editor and emits
 * entered. The stored text changes through setValue alone, which also refits it to the look's
 * width and height.
 */
#include "DUV/quibraEngine/editors/entryField.hpp"

#include "modules/effects.hpp"
#include "modules/placing.hpp"
#include "platform/runtime.hpp"

namespace quibra {

EntryField::EntryField(Stage& stage, Runtime& runtime, EntryLook look)
    : Group(stage), runtime_(runtime), look_(std::move(look)),
      inputText_(addText(*this, "", look_.style, {}, look_.anchor)) {
    effects::onTap(*this, *this, [this] { beginEdit(); });
}

void EntryField::setValue(std::string text) {
    text_ = std::move(text);
    fitText();
}

void EntryField::setEditable(bool editable) {
    isEditable_ = editable;
    if (!editable && textField_)
        runtime_.input.dropKeyboardFocus();
}

void EntryField::beginEdit() {
    if (!isEditable_ || textField_)
        return;
    // Ends an edit in another field before this one starts.
    runtime_.input.dropKeyboardFocus();
    textField_ = add<TextEditor>(runtime_, look_.editor);
    textField_->place(look_.editorAnchor, inputText_.bounds().at(look_.editorAnchor));
    textField_->setText(text_);
    textField_->userInput.connect(*this, [this](EditPhase phase) { editorSaid(phase); });
    inputText_.setVisible(false);
    textField_->takeKeyboardFocus();
}

void EntryField::editorSaid(EditPhase phase) {
    if (phase == EditPhase::Editing) {
        typed.emit(*textField_);
    } else if (phase != EditPhase::Began) {
        // The text is copied first, because removing the editor takes its text along.
        const std::string entry = textField_->text();
        textField_.remove();
        inputText_.setVisible(true);
        entered.emit(entry);
    }
}

void EntryField::fitText() {
    const TextStyle& style = look_.style;
    inputText_.setWrapWidth(0);
    inputText_.setFontSize(style.size);
    inputText_.setText("");
    // The height of the empty text is the floor, so a limit of 0 still leaves room for one line.
    const double heightLimit = std::max(look_.heightLimit, inputText_.size().height);

    inputText_.setText(text_);
    // Measured without wrapping. At a wrap width of 100, a text 125 wide is scaled by 0.8; one 250
    // wide would need 0.4, stops at leastScale and is then wrapped and shortened.
    if (const double width = inputText_.size().width; width > style.wrapWidth)
        inputText_.setFontSize(style.size * std::max(look_.leastScale, style.wrapWidth / width));
    inputText_.setWrapWidth(style.wrapWidth);
    inputText_.shortenToHeight(heightLimit);
}

} // namespace quibra
