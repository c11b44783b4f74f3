// The white card of the name overlay. While the name is edited a text field shows it on one line;
// otherwise it stands, wrapped, in a grey box, and the card grows with it.
#pragma once

#include "modules/ui.hpp"
#include "platform/controls/textEditor.hpp"
#include "platform/display/image.hpp"
#include "platform/display/shapes.hpp"

namespace quibra {

// Its origin is the middle of its top edge.
class NameCard : public Group {
public:
    // Every edit starts from the given name, which may be empty.
    NameCard(Stage& stage, const Ui& ui, std::string startName);

    // Makes the text field, which a tap on the name's box then gives the keyboard.
    void addField();
    // Gives the text field the keyboard.
    void startEditing();
    // Ends the edit and takes the text field away.
    void stopEditing();
    // Ends the edit under way, and returns the name without the white space around it; empty when
    // none has been entered.
    std::string takeName();
    // Has edits start from what was typed, until the name is next taken.
    void keepTypedText() { keepsTypedText_ = true; }

    Image& tick() { return tick_; }

private:
    void edited(EditPhase phase);
    void showText(const std::string& text);
    void setHeight(double height);

    const Ui& ui_;
    double unit_; // of the spacing
    std::string startName_;
    std::string text_;
    bool keepsTypedText_ = false;
    Rect& paper_;
    Rect& entryBox_;
    Text& displayText_;
    Image& tick_;
    Displayed<TextEditor> field_;
};

} // namespace quibra
