// The modal panel in which a graphical function is renamed, and its curve and ranges are set. The
// canvas opens it, also during a run. Every change is written to the element at once.
#pragma once

#include "platform/display/group.hpp"

namespace quibra {

class Canvas;
class EntryField;
class GraphicalFn;
class Text;
struct Ui;

class GraphicalFnPanel : public Owner {
public:
    explicit GraphicalFnPanel(Canvas& canvas);

    // Null while the panel is closed.
    GraphicalFn* target() const { return target_.get(); }

private:
    void show(GraphicalFn& target);
    void hide();

    void addCloseButton();
    EntryField& addTitle(double centreY);
    void addPlot(EntryField& title);
    void showReadOut(Text& markerText, EntryField& title, std::string text) const;
    void addRangeInputs();

    const Ui& ui_;
    Box card_;
    Size margin_; // between the card's edges and the plot
    Box plot_;
    Handle<GraphicalFn> target_;
    Displayed<Group> infra_; // built at every opening
};

} // namespace quibra
