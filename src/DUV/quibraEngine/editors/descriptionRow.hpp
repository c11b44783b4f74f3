// The last row of the property editor: an element's description, stored as it is typed.
#pragma once

#include "DUV/quibraEngine/editors/row.hpp"
#include "platform/controls/textEditor.hpp"

namespace quibra {

class QuibraElement;
class ScrollView;

class DescriptionRow : public Row {
public:
    DescriptionRow(Stage& stage, const Ui& ui, QuibraElement& element, ScrollView& list);

private:
    TextEditor& addTextBox();
    void edited(QuibraElement& element, EditPhase phase);
    void showDescription(const QuibraElement& element);

    // On iOS the keyboard would hide the box, so the list moves up for the time of an edit.
    void avoidKeyboard();
    void scrollBack();

    ScrollView& list_;
    TextEditor& textBox_;
    double prevDelta_ = 0; // how far the list has been moved up
    Scope scrolling_;
};

} // namespace quibra
