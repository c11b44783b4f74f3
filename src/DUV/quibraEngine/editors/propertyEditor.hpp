// The panel at the right edge of the edit screen in which one element is renamed and set up. It
// shows while the edit session has the element open. Every change is written to the element at
// once.
#pragma once

#include "DUV/quibraEngine/editors/entryField.hpp"
#include "DUV/quibraEngine/editors/row.hpp"

namespace quibra {

class Canvas;
class Image;
class QuibraElement;
class ScrollView;

class PropertyEditor : public Owner {
public:
    explicit PropertyEditor(Canvas& canvas);

    // Null while the panel is closed.
    QuibraElement* element() const { return element_.get(); }

private:
    void showPanel(QuibraElement& element);
    void hidePanel();
    void createPanel();
    void showHeader(QuibraElement& element);
    void showRows(QuibraElement& element);
    void fitListUnderHeader();
    double passiveX() const;

    Canvas& canvas_;
    const Ui& ui_;
    PanelMetrics metrics_;
    Handle<QuibraElement> element_;

    // Built at the first opening. The origin is the middle of its top edge.
    Displayed<Group> panel_;
    Image* rightChevron_ = nullptr;
    Rect* titleSeparator_ = nullptr;
    ScrollView* scrollView_ = nullptr;
    Displayed<EntryField> titleLabel_;
    Scope whileOpen_;
    Scope whileClosing_;
};

} // namespace quibra
