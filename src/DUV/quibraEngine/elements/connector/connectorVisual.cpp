/*
 * Turns a curve, an end angle and a thickness into the connector's picture. setShape() and
 * setColor() each store their part and end in paint(), which strokes with both, so they may come
 * in either order. flash() touches only the band's fill and alpha, which paint() leaves alone, so
 * a redraw doesn't cut a flash short.
 */
#include "DUV/quibraEngine/elements/connector/connectorVisual.hpp"

#include "DUV/smoothStroke.hpp"
#include "modules/palette.hpp"
#include "platform/display/image.hpp"
#include "platform/time/transitions.hpp"

#include <utility>

namespace quibra {
namespace {

// The frames of the polarity sheet.
constexpr Box negativePolarity{1, 120, 119, 152};
constexpr Box positivePolarity{1, 1, 120, 118};

constexpr double restingAlpha = 0.3;

} // namespace

ConnectorVisual::ConnectorVisual(Stage& stage, Transitions& transitions, double pictureScale)
    : Group(stage), transitions_(transitions),
      polyCurve_(add<Polygon>(std::vector<Point>{}, colors::transparent)),
      curve_(add<Line>(std::vector<Point>{}, Stroke{})),
      arrowHead_(add<Polygon>(std::vector<Point>{})),
      polarity_(add<Image>("images/spriteSheets/polaritySpriteSheet.png")) {
    polyCurve_.setAlpha(restingAlpha);
    polyCurve_.setHitTestable(true);
    polarity_.setScale(0.5 * pictureScale);
    polarity_.setVisible(false);
}

void ConnectorVisual::setShape(const Bezier& curve, double endAngle, double thickness) {
    curve_.setPoints(curvePoints(curve));
    // The band is built from points(), which reads curve_, so the curve must have its new points
    // first.
    polyCurve_.setVertices(lineToPolygon(points(), thickness, endAngle));
    arrowHead_.setVertices(arrowHead(thickness));
    arrowHead_.setPosition(curve.end);
    arrowHead_.setRotation(180 - endAngle);
    thickness_ = thickness;
    paint();
}

const std::vector<Point>& ConnectorVisual::points() const {
    return curve_.points();
}

void ConnectorVisual::setColor(Color color) {
    color_ = color;
    paint();
}

void ConnectorVisual::paint() {
    smoothStroke::stroke(curve_, thickness_, color_);
    smoothStroke::stroke(arrowHead_, 0.4 * thickness_, color_);
    arrowHead_.setFill(color_);
}

void ConnectorVisual::setMark(Polarity polarity, Point place) {
    polarity_.setVisible(polarity != Polarity::None);
    polarity_.setFrame(polarity == Polarity::Negative ? negativePolarity : positivePolarity);
    polarity_.setPosition(place);
}

// One flash takes 600 ms: the alpha goes from 0.3 up to 0.5 and down to 0, and then rest() clears
// the fill before it puts the alpha back. A flash that comes meanwhile only changes the colour, as
// a second pair of transitions would compete with the first for the same alpha.
void ConnectorVisual::flash(Highlight mode) {
    polyCurve_.setFill(mode == Highlight::Good ? palette::goodGreen : errorRed);
    if (std::exchange(isFlashing_, true))
        return;
    const auto rest = [this] {
        polyCurve_.setFill(colors::transparent);
        polyCurve_.setAlpha(restingAlpha);
        isFlashing_ = false;
    };
    transitions_.to(polyCurve_, 300ms, {.alpha = 0.5}).then(*this, [this, rest] {
        transitions_.to(polyCurve_, 300ms, {.alpha = 0}).then(*this, rest);
    });
}

} // namespace quibra
