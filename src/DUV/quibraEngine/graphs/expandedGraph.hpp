// A large copy of one small graph, over the screen to the left of the graph panel. A finger on it
// reads off the value at a time.
#pragma once

#include "DUV/quibraEngine/graphs/plot.hpp"

namespace quibra {

class Circle;
class Input;
struct Ui;

// It is hidden at first, and its close button hides it again.
class ExpandedGraph : public Group {
public:
    // The area lies in the screen's top-left corner.
    ExpandedGraph(Stage& stage, const Ui& ui, Size area);

    bool isActive() const { return isVisible(); }
    // Keeps a copy, which later points of the series don't reach.
    void show(Series series);
    void hide();

private:
    Plot& addFrame(Size area);
    void addPlotArea(const Box& plotBox);
    void addCloseButton();
    void showLabels();
    void touched(DisplayObject& plotArea, const TouchEvent& touch);
    void showReading(std::optional<Reading> reading, double x = 0);

    Input& input_;
    Box graph_;
    Size margins_;
    double numberSize_;
    Series series_;
    Plot& plot_;
    Circle& marker_;
    Text& title_;
    Text& readOut_;
    Group& labels_;
};

} // namespace quibra
