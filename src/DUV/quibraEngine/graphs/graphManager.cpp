/*
 * Keeps a sliding panel of graphs in step with the simulation through signals. A loaded model
 * empties the panel, a prepared run fills it with a graph for each graphed element, and each
 * recorded point is passed on to all graphs. Points are collected even while the panel is hidden,
 * but drawing is left until it shows. Taps on a graph lead through graphTapped() to expand(),
 * which decides whether the large graph may open.
 */
#include "DUV/quibraEngine/graphs/graphManager.hpp"

#include "DUV/quibraEngine/quibraEngine.hpp"
#include "DUV/quibraEngine/run/simulation.hpp"
#include "modules/ui.hpp"
#include "platform/controls/scrollView.hpp"
#include "platform/display/image.hpp"

namespace quibra {
namespace {

constexpr double titleBarHeight = 30;

} // namespace

// createPanel() adds to panel_ and uses the panel's width, so both must be declared before
// scrollView_.
GraphManager::GraphManager(const Ui& ui, QuibraEngine& engine, Simulation& simulation)
    : ui_(ui), engine_(engine), simulation_(simulation), panelWidth_(sidePanelShare * ui.screen.sW),
      panel_(ui.layers.sidePanels.add<Group>()), scrollView_(createPanel()),
      expandedGraph_(
          ui.layers.modal.add<ExpandedGraph>(ui, Size{ui.screen.sW - panelWidth_, ui.screen.sH})) {
    engine.modelLoaded.connect(*this, [this] {
        removeAllGraphs();
        scrollView_.scrollTo(0);
    });
    simulation.prepared.connect(*this,
                                [this, &simulation] { repopulatePanel(simulation.graphed()); });
    simulation.pointRecorded.connect(*this, [this](double time) { addPoint(time); });
}

ScrollView& GraphManager::createPanel() {
    const double panelHeight = ui_.screen.sH;
    panel_->setName("graphPanel");
    panel_->setPosition({passiveX(), panelHeight / 2});
    panel_->setVisible(false);
    panel_->add<Image>("images/sidePanelBkg.png", Size{1.1 * panelWidth_, 1.2 * panelHeight})
        .swallowInput(*this);

    const double listTop = titleBarHeight - panelHeight / 2;
    panel_->add<Rect>(Size{0.9 * panelWidth_, 2}, colors::black.withAlpha(0.1))
        .place(anchors::bottom, {0, listTop});
    auto& list = panel_->add<ScrollView>(
        ui_.runtime, Size{panelWidth_, panelHeight - titleBarHeight}, Axis::Vertical);
    list.setPosition({-panelWidth_ / 2, listTop});
    return list;
}

double GraphManager::passiveX() const {
    // The panel's x is that of its middle. With a screen 1000 wide and a panel of 200, it rests at
    // 1200 and opens at 900.
    return ui_.screen.sW + panelWidth_;
}

void GraphManager::showPanel() {
    isOpen_ = true;
    panel_->setVisible(true);
    // Catches up with the points that arrived while the panel was hidden, when addPoint() did no
    // drawing.
    rescale();
    ui_.runtime.transitions.to(*panel_, slideTime, {.x = ui_.screen.sW - panelWidth_ / 2});
}

void GraphManager::hidePanel() {
    isOpen_ = false;
    expandedGraph_->hide();
    ui_.runtime.transitions.to(*panel_, slideTime, {.x = passiveX()}).then(*this, [this] {
        // The panel may have been opened again during the slide, so the flag is asked at the end
        // rather than hiding it regardless.
        panel_->setVisible(isOpen_);
    });
}

void GraphManager::removeAllGraphs() {
    // The waiting tap holds a reference to one of the graphs, so it has to go before they are
    // removed. The list of plain pointers is emptied with them for the same reason.
    tapTimer_.reset();
    expandedGraph_->hide();
    graphList_.clear();
    scrollView_.content().removeChildren();
}

void GraphManager::repopulatePanel(const std::vector<Node*>& elements) {
    removeAllGraphs();
    const ModelSettings& settings = engine_.model()->settings;
    const Size size{panelWidth_, 0.7 * panelWidth_};
    double bottom = 0;
    for (const Node* element : elements) {
        auto& graph = scrollView_.content().add<GraphObject>(
            ui_.screen, size, *element, AxisRange{settings.startTime, settings.stopTime});
        // A graph's origin is its bottom edge, so its height is added before it is placed. With a
        // panel of 200 on a screen 1000 wide, the graphs are 140 high and go to 150, 300 and so
        // on.
        bottom += size.height + 0.01 * ui_.screen.sW;
        graph.setY(bottom);
        graph.onTap(graph, [this, &graph](const TapEvent& tap) {
            graphTapped(graph, tap.count);
            return true;
        });
        graphList_.push_back(&graph);
    }
    scrollView_.setContentLength(std::max(ui_.screen.sH, bottom + 0.1 * ui_.screen.sH));
}

void GraphManager::addPoint(double time) {
    for (GraphObject* graph : graphList_)
        graph->addPoint(time);
    if (panel_->isVisible())
        rescale();
}

void GraphManager::rescale() {
    for (GraphObject* graph : graphList_)
        graph->rescale();
}

// A single tap only changes which graph is shown large, and only if one is already open. It waits
// for doubleTapTime, and a second tap cancels the wait and expands at once.
void GraphManager::graphTapped(const GraphObject& graph, int tapCount) {
    tapTimer_.reset();
    if (tapCount > 1)
        return expand(graph);
    ui_.runtime.timers.after(doubleTapTime, tapTimer_, [this, &graph] {
        if (expandedGraph_->isActive())
            expand(graph);
    });
}

void GraphManager::expand(const GraphObject& graph) {
    // The large graph holds a copy that would fall behind a running simulation, so it opens only
    // while that is paused.
    if (isOpen_ && engine_.model() && simulation_.isPaused())
        expandedGraph_->show(graph.series());
}

} // namespace quibra
