// What the rows of the property editor are made of: the panel's measures, and the base class with
// the parts that many rows have.
#pragma once

#include "modules/placing.hpp"
#include "modules/ui.hpp"

namespace quibra {

constexpr Color labelColor = colors::black.withAlpha(0.5);
constexpr Color separatorColor = colors::black.withAlpha(0.1);
// Of a control that is out of use.
constexpr double dimmedAlpha = 0.3;

struct PanelMetrics {
    explicit PanelMetrics(const ScaleManager& screen);

    double sW;
    double panelWidth;
    double panelHeight;
    // Also the width of labels, bars and fields.
    double separatorWidth;
    double separatorHeight; // in whole points, so that all lines are drawn equally thick
    double titleFontSize;
    double inputFontSize;
};

// A row is built for one element, and centred on x = 0. Its listeners name that element as their
// owner, so nothing is ever written to one that is gone.
class Row : public Group {
public:
    Row(Stage& stage, const Ui& ui);

    // Puts the children one under the other, from y = 0, with a gap between each two.
    void stackChildren(double gap);
    // A line across the row, this far below all that it holds so far.
    Rect& addSeparator(double gap);

protected:
    // Its top lies at y = 0.
    Text& addLabel(std::string_view text, Align align);
    // A box as wide as the row.
    Box band(double top, double height) const;
    double bottom() const { return localBounds().bottom; }

    const Ui& ui() const { return ui_; }
    const PanelMetrics& metrics() const { return metrics_; }

private:
    const Ui& ui_;
    PanelMetrics metrics_;
};

} // namespace quibra
