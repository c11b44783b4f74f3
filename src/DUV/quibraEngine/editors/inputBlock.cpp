/*
 * Lays out a label, a bar under it and an entry field on the bar. A tap anywhere on the bar starts
 * an edit of the field; showFixed turns the row into plain text by locking the field and hiding
 * the bar.
 */
#include "DUV/quibraEngine/editors/inputBlock.hpp"

#include "modules/effects.hpp"

namespace quibra {

// fieldLook measures the bar, so textBkg_ has to be declared, and thereby initialized, before
// field_.
InputBlock::InputBlock(Stage& stage, const Ui& ui, std::string_view label, Keyboard keyboard)
    : Row(stage, ui), textBkg_(addBar(addLabel(label, Align::Left))),
      separator_(addSeparator(0.015 * metrics().sW)),
      field_(add<EntryField>(ui.runtime, fieldLook(keyboard))) {
    field_.setName(std::string(label) + " field");
    field_.setPosition(textBkg_.position());
    effects::onTap(textBkg_, *this, [this] { field_.beginEdit(); });
}

void InputBlock::showFixed(std::string text) {
    field_.setEditable(false);
    field_.setValue(std::move(text));
    textBkg_.setVisible(false);
}

Rect& InputBlock::addBar(const Text& label) {
    const double labelHeight = label.size().height;
    const double height = 1.5 * labelHeight;
    const double centre = labelHeight + 0.02 * metrics().sW;
    return addRect(*this, band(centre - height / 2, height), colors::paper);
}

EntryLook InputBlock::fieldLook(Keyboard keyboard) const {
    const Size bar = textBkg_.size();
    const double fontSize = metrics().inputFontSize;
    // Kept free at both ends: a bar 400 wide has insets of 20 and wraps its text at 360.
    const double inset = 0.05 * bar.width;
    return {.style = {Font::Roboto, fontSize, labelColor, Align::Left, bar.width - 2 * inset},
            .leastScale = 0.8,
            .editor = {.size = bar, .fontSize = fontSize, .keyboard = keyboard, .inset = inset}};
}

} // namespace quibra
