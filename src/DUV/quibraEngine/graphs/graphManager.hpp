// The play screen's side panel, with a small graph for every container, pipe and auxiliary of the
// run. While the run is paused or over, a double tap expands one of them.
#pragma once

#include "DUV/quibraEngine/graphs/expandedGraph.hpp"
#include "DUV/quibraEngine/graphs/graphObject.hpp"
#include "platform/core/duration.hpp"

namespace quibra {

class QuibraEngine;
class ScrollView;
class Simulation;

// It follows the simulation by itself.
class GraphManager : public Owner {
public:
    static constexpr Duration slideTime = 300ms;

    GraphManager(const Ui& ui, QuibraEngine& engine, Simulation& simulation);

    void showPanel();
    // The expanded graph goes with the panel.
    void hidePanel();

    const std::vector<GraphObject*>& graphList() const { return graphList_; }

private:
    ScrollView& createPanel();
    double passiveX() const;
    void removeAllGraphs();
    void repopulatePanel(const std::vector<Node*>& elements);
    void addPoint(double time);
    void rescale();
    void graphTapped(const GraphObject& graph, int tapCount);
    void expand(const GraphObject& graph);

    const Ui& ui_;
    const QuibraEngine& engine_;
    const Simulation& simulation_;
    double panelWidth_;
    Displayed<Group> panel_;
    ScrollView& scrollView_;
    Displayed<ExpandedGraph> expandedGraph_;
    std::vector<GraphObject*> graphList_;
    bool isOpen_ = false;
    Scope tapTimer_;
};

} // namespace quibra
