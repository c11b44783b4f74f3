// What the small graph and the expanded one have alike: two axes, the mark of the value 0, and the
// line of a series.
#pragma once

#include "DUV/quibraEngine/graphs/series.hpp"
#include "platform/display/group.hpp"

namespace quibra {

class Text;

// Its origin is that of the axes.
class Plot : public Group {
public:
    struct Look {
        Size axes;
        // Between the axes and the edges of the graph, beyond which no line is drawn.
        Size margins;
        double axisWidth = 0;
        double zeroAlpha = 0;
        double numberSize = 0;
    };

    Plot(Stage& stage, const Look& look);

    Size axes() const { return axes_; }
    // The y of a value, in the plot's own coordinates.
    double heightOf(double value, const Series& series) const;

    void showZero(const Series& series);
    void showLine(const Series& series);
    void clearLine() { plotLine_.removeChildren(); }

private:
    Size axes_;
    Group& zero_;
    Group& plotLine_;
};

// A black text of a graph, which is empty at first.
Text& addGraphText(Group& graph, std::string name, double size, Point position, Point anchor);

// Shows a title, shortened to a width, centred on `middle`. It gives way to a long label on its
// left, but does not pass `right`.
void showGraphTitle(Text& title, const std::string& text, double widthLimit, double middle,
                    const Text& label, double right);

} // namespace quibra
