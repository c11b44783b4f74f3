/*
 * Copies an element's recorded values into a series of its own and draws them with labels on a
 * small card. addPoint() only extends the series and its range, while rescale() does the costlier
 * work on texts and line, so the caller can collect points without drawing. Since the values are
 * copied, the graph can still be drawn after its element is gone.
 */
#include "DUV/quibraEngine/graphs/graphObject.hpp"

#include "DUV/quibraEngine/elements/auxiliary.hpp"
#include "DUV/quibraEngine/elements/vessel.hpp"
#include "modules/scaleManager.hpp"
#include "platform/core/numbers.hpp"
#include "platform/display/shapes.hpp"
#include "platform/display/text.hpp"

namespace quibra {
namespace {

// Every step redraws the whole line, so a longer one is left to the expanded graph.
constexpr std::size_t longestLine = 3999;

// The more specific types are tried in turn, and any other element is drawn in black.
Color colorOf(const Node& element) {
    if (const auto* vessel = dynamic_cast<const Vessel*>(&element))
        return vessel->liquidColor();
    if (const auto* auxiliary = dynamic_cast<const Auxiliary*>(&element))
        return auxiliary->iconColor();
    return colors::black;
}

} // namespace

// addFrame() uses size_, margins_ and numberSize_, so these must stay declared before plot_. Both
// margins are shares of the width, and since the origin is the bottom edge, everything on the card
// has a y of zero or less.
GraphObject::GraphObject(Stage& stage, const ScaleManager& screen, Size size, const Node& element,
                         AxisRange times)
    : Group(stage), size_(size), margins_{0.04 * size.width, 0.1 * size.width},
      numberSize_(std::clamp(0.02 * screen.sH, 14.0, 18.0)),
      element_(element), series_{element.title(), colorOf(element), times}, plot_(addFrame(screen)),
      graphTitle_(addGraphText(*this, "graphTitle", std::clamp(0.025 * screen.sH, 16.0, 20.0),
                               {size.width / 2, margins_.height / 2 - size.height},
                               anchors::centre)),
      yAxisMaxLabel_(addGraphText(*this, "yAxisMaxLabel", numberSize_,
                                  {margins_.width / 2, graphTitle_.y()}, anchors::left)),
      yAxisMinLabel_(addGraphText(*this, "yAxisMinLabel", numberSize_,
                                  {margins_.width / 2, -margins_.height / 2}, anchors::left)) {
    setName("graph of " + element.title());
    addGraphText(*this, "xAxisMaxLabel", numberSize_,
                 {size.width - margins_.width, -margins_.height / 2}, anchors::right)
        .setText(numberText(times.max));
}

Plot& GraphObject::addFrame(const ScaleManager& screen) {
    add<Rect>(size_).setAnchor(anchors::bottomLeft);
    const Size band{size_.width - margins_.width, std::ceil(7 * screen.duvAR3200ScaleFactor)};
    add<Rect>(band, colors::black.withAlpha(0.2)).place(anchors::bottom, {size_.width / 2, 0});

    const Size axes{size_.width - 2 * margins_.width, size_.height - 2 * margins_.height};
    auto& plot = add<Plot>(Plot::Look{.axes = axes,
                                      .margins = margins_,
                                      .axisWidth = 2,
                                      .zeroAlpha = 0.5,
                                      .numberSize = numberSize_});
    plot.setPosition({margins_.width, -margins_.height});
    return plot;
}

void GraphObject::addPoint(double time) {
    // The handle is empty once the element no longer exists; the series then keeps what it has.
    if (!element_)
        return;
    const std::vector<double>& plotData = element_->runData();
    const double step = series_.stepAt(time);
    // The index of a value is its step, so the series goes on where it stopped and fills in any
    // steps missed. With 3 values held, 10 recorded and a step of 5, it adds those at 3, 4 and 5.
    // Calling again for the same time adds nothing.
    for (auto next = series_.values.size(); next < plotData.size() && next <= step; ++next)
        series_.add(plotData[next]);
}

void GraphObject::rescale() {
    // The title's room depends on the width of this label, so it is laid out again only when the
    // label's text changes. The label is empty at first, which makes the first call lay out the
    // title too.
    if (const std::string max = numberText(series_.yAxis.max); max != yAxisMaxLabel_.text()) {
        yAxisMaxLabel_.setText(max);
        showGraphTitle(graphTitle_, series_.titleString, 0.6 * size_.width, size_.width / 2,
                       yAxisMaxLabel_, size_.width);
    }
    yAxisMinLabel_.setText(numberText(series_.yAxis.min));
    plot_.showZero(series_);
    // At 4000 values the line is removed, but the series goes on growing, so series() still hands
    // out all the points.
    if (series_.values.size() <= longestLine)
        plot_.showLine(series_);
    else
        plot_.clearLine();
}

} // namespace quibra
