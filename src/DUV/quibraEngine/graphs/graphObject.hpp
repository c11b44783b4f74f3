// One small graph of the graph panel: what an element has recorded, against model time.
#pragma once

#include "DUV/quibraEngine/graphs/plot.hpp"

namespace quibra {

class Node;
struct ScaleManager;

// Its origin is its bottom-left corner. It outlives its element unharmed.
class GraphObject : public Group {
public:
    GraphObject(Stage& stage, const ScaleManager& screen, Size size, const Node& element,
                AxisRange times);

    const Series& series() const { return series_; }
    // Takes the values that the element has recorded up to this model time.
    void addPoint(double time);
    // Shows the points added so far.
    void rescale();

private:
    Plot& addFrame(const ScaleManager& screen);

    Size size_;
    Size margins_;
    double numberSize_;
    Handle<const Node> element_;
    Series series_;
    Plot& plot_;
    Text& graphTitle_;
    Text& yAxisMaxLabel_;
    Text& yAxisMinLabel_;
};

} // namespace quibra
