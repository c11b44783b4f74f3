// The labelled line of the property editor into which a text or a number is typed.
#pragma once

#include "DUV/quibraEngine/editors/entryField.hpp"
#include "DUV/quibraEngine/editors/row.hpp"

namespace quibra {

// Its field is named for its label, as in "Unit field".
class InputBlock : public Row {
public:
    InputBlock(Stage& stage, const Ui& ui, std::string_view label,
               Keyboard keyboard = Keyboard::Default);

    EntryField& field() { return field_; }
    // Shows a text that can't be typed over, without the grey bar.
    void showFixed(std::string text);
    void hideSeparator() { separator_.setVisible(false); }

private:
    Rect& addBar(const Text& label);
    EntryLook fieldLook(Keyboard keyboard) const;

    Rect& textBkg_;
    Rect& separator_;
    EntryField& field_;
};

} // namespace quibra
