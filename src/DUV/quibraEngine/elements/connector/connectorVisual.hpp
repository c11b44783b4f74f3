// The picture of a connector: curve, arrow head, polarity mark, and the unseen band that takes taps
// and flashes. All of it is in model coordinates.
#pragma once

#include "DUV/quibraEngine/elements/node.hpp"
#include "DUV/quibraEngine/render/bezier.hpp"

namespace quibra {

class Image;
class Line;
class Polygon;

class ConnectorVisual : public Group {
public:
    // The polarity mark is drawn at the screen's scale of pictures.
    ConnectorVisual(Stage& stage, Transitions& transitions, double pictureScale);

    void setShape(const Bezier& curve, double endAngle, double thickness);
    const std::vector<Point>& points() const;

    void setColor(Color color);
    void setMark(Polarity polarity, Point place);
    void flash(Highlight mode);

private:
    void paint();

    Transitions& transitions_;
    Polygon& polyCurve_;
    Line& curve_;
    Polygon& arrowHead_;
    Image& polarity_;
    double thickness_ = 0;
    Color color_;
    bool isFlashing_ = false;
};

} // namespace quibra
