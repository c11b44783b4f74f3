// The grid of the curve editor, with the curve on it and a touch column for each of its points.
#pragma once

#include "DUV/quibraEngine/elements/operators/graphicalFn.hpp"
#include "platform/core/signal.hpp"
#include "platform/display/shapes.hpp"

namespace quibra {

// Its origin is the plot's bottom-left corner. It lets every touch pass on.
class CurvePlot : public Group {
public:
    // The columns reach this far above and below the plot.
    CurvePlot(Stage& stage, Size size, double overhang, GraphicalFn& target);

    // A moving finger has set a point: the input there, and its output.
    Signal<double, double> pointDragged;

private:
    void drawGrid();
    void updatePlotLine(const GraphicalFnRecord& curve);
    void gridLineTouched(GraphicalFnRecord& curve, const TouchEvent& touch);

    Size size_;
    std::size_t numSegments_;
    double columnStep_;
    Line& plotLine_;
};

} // namespace quibra
