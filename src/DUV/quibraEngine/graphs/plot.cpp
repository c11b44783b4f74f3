/*
 * Draws axes, a zero line and the pieces of a series in coordinates whose origin is the corner of
 * the axes, with y negative upwards. The axes are fixed when the plot is made, while showZero()
 * and showLine() place their parts by the range of the series they are given. They must be called
 * again when that range changes. The two free functions make and arrange the texts around a plot.
 */
#include "DUV/quibraEngine/graphs/plot.hpp"

#include "modules/placing.hpp"
#include "platform/display/shapes.hpp"
#include "platform/display/text.hpp"

namespace quibra {

Plot::Plot(Stage& stage, const Look& look)
    : Group(stage), axes_(look.axes), zero_(add<Group>()), plotLine_(add<Group>()) {
    const Point xEnd{axes_.width, 0};
    // One line runs from the top of the y axis through the origin to the end of the x axis.
    add<Line>(std::vector<Point>{{0, -axes_.height}, {}, xEnd}, Stroke{look.axisWidth}).toBack();

    const Color zeroColor = colors::black.withAlpha(look.zeroAlpha);
    zero_.add<Line>(std::vector<Point>{{}, xEnd}, Stroke{look.axisWidth, zeroColor});
    Text& zeroLabel = addGraphText(zero_, "zeroLabel", 0.7 * look.numberSize,
                                   {-0.15 * look.margins.width, 0}, anchors::right);
    zeroLabel.setText("0");
    zeroLabel.setColor(zeroColor);
    zero_.setVisible(false);

    plotLine_.setName("plotLine");
    plotLine_.setClip(
        anchoredBox(axes_, anchors::bottomLeft).widened(look.margins.width, look.margins.height));
}

double Plot::heightOf(double value, const Series& series) const {
    // With axes 200 high and a range from -10 to 10, the value 5 has a share of 0.75 and a y of
    // -150.
    return -axes_.height * series.yAxis.shareOf(value);
}

void Plot::showZero(const Series& series) {
    // Without negative values the range starts at 0 and the x axis marks it already.
    zero_.setVisible(series.yAxis.min < 0);
    zero_.setY(heightOf(0, series));
}

void Plot::showLine(const Series& series) {
    clearLine();
    for (std::vector<Point>& piece : series.linePoints(axes_)) {
        // A piece of a single point has no length to draw, so a value between two gaps leaves no
        // trace.
        if (piece.size() > 1)
            plotLine_.add<Line>(std::move(piece), Stroke{3, series.colour});
    }
}

Text& addGraphText(Group& graph, std::string name, double size, Point position, Point anchor) {
    Text& text = addText(graph, "", {.size = size}, position, anchor);
    text.setName(std::move(name));
    return text;
}

void showGraphTitle(Text& title, const std::string& text, double widthLimit, double middle,
                    const Text& label, double right) {
    // Between the two, and for the dots of a shortened title.
    const double gap = title.style().size / 2;
    // With a text size of 20 the gap is 10. A label ending at 60 makes left 70; with right at 300
    // and a limit of 180, the title gets min(210, 180) = 180. If it fills that, its centre moves
    // from a middle of 150 to 160, so that it starts at 70.
    const double left = label.bounds().right + gap;
    title.setTextShortened(text, std::clamp(right - left - 2 * gap, 0.0, widthLimit));
    title.setX(std::max(middle, left + title.size().width / 2));
}

} // namespace quibra
