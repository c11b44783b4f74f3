/*
 * Shows a copied series on a sheet with a grid, labels and a touch reading. The constructor builds
 * the fixed parts once and leaves them hidden; show() then stores the series and fills in the
 * labels, the title and the line from it. Touches on the plot area go through touched(), which
 * turns a position into a share of the time axis, and showReading(), which moves the marker and
 * sets the text.
 */
#include "DUV/quibraEngine/graphs/expandedGraph.hpp"

#include "modules/effects.hpp"
#include "modules/palette.hpp"
#include "modules/placing.hpp"
#include "modules/ui.hpp"
#include "platform/core/numbers.hpp"
#include "platform/display/image.hpp"
#include "platform/display/shapes.hpp"
#include "platform/display/text.hpp"

namespace quibra {
namespace {

constexpr int gridCells = 10;
constexpr double closeButtonSide = 48;

// No higher than the area, or a very wide screen would put the close button out of reach.
Box graphBoxIn(Size area) {
    // The height is 0.75 of the width, so the second term limits the height to the area's. An area
    // of 1000 by 600 gives min(900, 800) = 800, and a box of 800 by 600; one of 800 by 1000 gives
    // 720 by 540.
    const double width = std::min(0.9 * area.width, area.height / 0.75);
    return Box::around({area.width / 2, area.height / 2}, {width, 0.75 * width});
}

} // namespace

// The initialisers depend on the order in which the members are declared: addFrame() reads the
// box, the margins and the number size, the marker is added to the plot, and the read-out is
// placed below the title.
ExpandedGraph::ExpandedGraph(Stage& stage, const Ui& ui, Size area)
    : Group(stage), input_(ui.runtime.input),
      graph_(graphBoxIn(area)), margins_{0.07 * graph_.width(), 0.1 * graph_.width()},
      numberSize_(std::clamp(0.025 * area.height, 16.0, 18.0)), plot_(addFrame(area)),
      marker_(plot_.add<Circle>(0.01 * graph_.width(), colors::transparent)),
      title_(addGraphText(*this, "expandedTitle", std::clamp(0.027 * area.height, 16.0, 20.0),
                          graph_.at(anchors::top) + Point{0, 0.35 * margins_.height},
                          anchors::centre)),
      readOut_(addGraphText(*this, "readOut", std::clamp(0.025 * area.height, 14.0, 18.0),
                            title_.position() + Point{0, 0.6 * title_.size().height},
                            anchors::top)),
      labels_(add<Group>()) {
    setName("expandedGraph");
    marker_.setName("marker");
    marker_.setStroke({3});
    readOut_.setColor(colors::black.withAlpha(0.8));
    // On a small screen the two would reach into the grid.
    const double excess = std::max(readOut_.bounds().bottom - graph_.top - margins_.height, 0.0);
    // Both texts move up by the same amount, which keeps the distance between them.
    for (Text* text : {&title_, &readOut_})
        text->setY(text->y() - excess);
    hide();
}

Plot& ExpandedGraph::addFrame(Size area) {
    // The curtain spans the whole area, not just the graph, and takes the input that would
    // otherwise reach what lies beneath.
    addRect(*this, anchoredBox(area, anchors::topLeft), palette::curtain).swallowInput(*this);
    addRect(*this, graph_, colors::white);

    const Box plotBox = graph_.widened(-margins_.width, -margins_.height);
    addPlotArea(plotBox);
    addCloseButton();
    auto& plot = add<Plot>(Plot::Look{.axes = plotBox.size(),
                                      .margins = margins_,
                                      .axisWidth = 3,
                                      .zeroAlpha = 0.8,
                                      .numberSize = numberSize_});
    // The plot's origin is the corner of its axes, so it goes to the bottom left of the plot area,
    // and heights in it are negative.
    plot.setPosition(plotBox.at(anchors::bottomLeft));
    return plot;
}

void ExpandedGraph::addPlotArea(const Box& plotBox) {
    auto& plotArea = addRect(*this, plotBox, palette::plotSheet);
    plotArea.setName("plotArea");
    plotArea.onTouch(*this, [this, &plotArea](const TouchEvent& touch) {
        touched(plotArea, touch);
        return true;
    });

    const auto addGridLine = [&](Point from, Point to) {
        add<Line>(std::vector{plotBox.at(from), plotBox.at(to)}, Stroke{2, palette::plotGrid});
    };
    // Both ends count, which makes eleven horizontal lines. The vertical one at share 0 is left
    // out, because the plot's own y axis runs there.
    for (int line = 0; line <= gridCells; ++line) {
        const double share = static_cast<double>(line) / gridCells;
        addGridLine({0, share}, {1, share});
        if (line > 0)
            addGridLine({share, 0}, {share, 1});
    }
}

void ExpandedGraph::addCloseButton() {
    auto& button =
        add<Image>("images/closeButtonWBuffer.png", Size{closeButtonSide, closeButtonSide});
    button.setName("close");
    button.setTint(colors::black.withAlpha(0.2));
    button.place(anchors::topRight, graph_.at(anchors::topRight));
    effects::onTap(button, *this, [this] { hide(); });
}

// The series has to be stored first, since the labels, the line and later touches all read the
// member. A reading left from the series before is cleared before the graph becomes visible.
void ExpandedGraph::show(Series series) {
    series_ = std::move(series);
    showLabels();
    plot_.showZero(series_);
    plot_.showLine(series_);
    showReading(std::nullopt);
    setVisible(true);
}

void ExpandedGraph::hide() {
    setVisible(false);
}

void ExpandedGraph::showLabels() {
    // Labels are made anew for each series, and without this those of the last one would stay
    // underneath.
    labels_.removeChildren();
    const auto addLabel = [this](double value, Point position, Point anchor) -> Text& {
        Text& label = addGraphText(labels_, "axisLabel", numberSize_, position, anchor);
        label.setText(numberText(value));
        return label;
    };
    const double timesY = graph_.bottom - 0.7 * margins_.height;
    addLabel(series_.xAxis.min, {graph_.left + 1.3 * margins_.width, timesY}, anchors::left);
    addLabel(series_.xAxis.max, {graph_.right - margins_.width, timesY}, anchors::right);
    // The label of the maximum comes before the title, which needs the label's final width to keep
    // clear of it.
    const Text& yMax = addLabel(
        series_.yAxis.max, {graph_.left + margins_.width / 2, graph_.top + margins_.height / 2},
        anchors::left);
    showGraphTitle(title_, series_.titleString, 0.8 * graph_.width(), graph_.centre().x, yMax,
                   graph_.right - closeButtonSide);
    // A number too long for the side margin goes below the times.
    Text& yMin = addLabel(series_.yAxis.min, plot_.position(), anchors::topRight);
    if (yMin.size().width > margins_.width)
        yMin.place(anchors::bottomLeft, {graph_.left + 0.1 * margins_.width, graph_.bottom});
}

void ExpandedGraph::touched(DisplayObject& plotArea, const TouchEvent& touch) {
    // The end of a touch takes the reading away and gives up the focus that the touch had taken.
    if (touch.isOver()) {
        showReading(std::nullopt);
        return input_.releaseFocus();
    }
    input_.setFocus(plotArea);
    const double axisLength = plot_.axes().width;
    // The position is taken into the plot's coordinates, where x = 0 is the start of the times. A
    // finger past either end reads that end: on an axis 400 long, an x of 430 becomes 400, a share
    // of 1.
    const double x = std::clamp(plot_.contentToLocal(touch.position).x, 0.0, axisLength);
    showReading(series_.readAt(x / axisLength), x);
}

// Without a reading both the text and the marker are hidden. The x matters only with a reading,
// and is in the plot's coordinates, like the marker.
void ExpandedGraph::showReading(std::optional<Reading> reading, double x) {
    readOut_.setVisible(reading.has_value());
    if (reading)
        readOut_.setText(reading->text());
    // A value that is not finite has no height on the plot, so it appears in the text but gets no
    // marker.
    marker_.setVisible(reading && std::isfinite(reading->value));
    if (marker_.isVisible())
        marker_.setPosition({x, plot_.heightOf(reading->value, series_)});
}

} // namespace quibra
