/*
 * Places the model on the screen and moves it there, at once or over time. Each change of view
 * ends in apply, which sets the elements' group and the liquid together. The group itself stores
 * the current view; destination_ is set only while an animation is on its way, and held_ keeps a
 * view to return to. The property editor and the graph panel share that one held view.
 */
#include "DUV/quibraEngine/canvasView.hpp"

#include "DUV/quibraEngine/fluidInfra.hpp"
#include "modules/ui.hpp"

#include <utility>

namespace quibra {
namespace {

constexpr double smallestScale = 0.1;
constexpr double largestScale = 2;
// What a fit leaves free, on both sides together.
constexpr Size fitMargins{144, 96};

} // namespace

CanvasView::CanvasView(const Ui& ui, Group& visualsGroup, FluidInfra& fluidInfra)
    : ui_(ui), visualsGroup_(visualsGroup), fluidInfra_(fluidInfra) {}

// Both must get the same numbers, or the liquid would no longer lie over the elements.
void CanvasView::apply(View view) {
    visualsGroup_.setPosition(view.position);
    visualsGroup_.setScale(view.scale);
    fluidInfra_.adjustPosScale(view.position, view.scale);
}

void CanvasView::set(View view) {
    // A move under way must stop first, or its next step would overwrite this view.
    moving_.reset();
    destination_.reset();
    apply(view);
}

void CanvasView::animateTo(View view, Duration time) {
    moving_.reset();
    destination_ = view;
    // Starts from the view as it is now, so a move that interrupts another goes on without a jump.
    const auto step = [this, from = current(), view](double progress) {
        apply({{std::lerp(from.position.x, view.position.x, progress),
                std::lerp(from.position.y, view.position.y, progress)},
               std::lerp(from.scale, view.scale, progress)});
    };
    // The steps and the ending both belong to moving_. Resetting it drops both, so an interrupted
    // move can't clear the destination of its successor.
    ui_.runtime.transitions.animate(time, moving_, step).then(moving_, [this] {
        destination_.reset();
    });
}

void CanvasView::panAndZoom(Point pan, double factor, Point about) {
    // From position 0 and scale 1, a pan of 10 and a factor of 2 about x = 110 find model point
    // 100 there and give position 110 - 100 * 2 = -90. The scale is clamped before the position is
    // worked out, so the point stays in place even at the limits.
    const View panned{current().position + pan, current().scale};
    const double scale = std::clamp(panned.scale * factor, smallestScale, largestScale);
    set(View::showing(panned.getUnzoomedPosition(about), about, scale));
}

std::optional<Box> CanvasView::modelBounds() const {
    if (visualsGroup_.children().empty())
        return std::nullopt;
    return visualsGroup_.localBounds();
}

void CanvasView::fitToScreen(bool now) {
    View fitted;
    if (const std::optional<Box> model = modelBounds()) {
        // The tighter side decides. On a 1024 by 768 screen, a model of 1760 by 672 allows 880 /
        // 1760 = 0.5 and 672 / 672 = 1, so it shows at 0.5. The upper limit of 1 keeps small
        // models from being enlarged. An empty canvas gets the default view.
        const double fitting = std::min((ui_.screen.sW - fitMargins.width) / model->width(),
                                        (ui_.screen.sH - fitMargins.height) / model->height());
        fitted = View::showing(model->centre(), ui_.screen.screenCentre(),
                               std::clamp(fitting, smallestScale, 1.0));
    }
    if (now)
        set(fitted);
    else
        animateTo(fitted, 200ms);
}

void CanvasView::focusOn(Point model) {
    // The middle of the width left of the panel, a little above half height: (350, 280) on a 1000
    // by 700 screen.
    const Point besideThePanel{(1 - sidePanelShare) * ui_.screen.sW / 2, 0.4 * ui_.screen.sH};
    animateTo(View::showing(model, besideThePanel, 1), 400ms);
}

void CanvasView::holdPosZoomValues() {
    // A view that is on its way somewhere is remembered as it will be, not half-way.
    held_ = destination_.value_or(current());
}

void CanvasView::restorePosZoomValues() {
    if (const std::optional<View> held = std::exchange(held_, std::nullopt))
        animateTo(*held, 250ms);
}

void CanvasView::graphShown() {
    const std::optional<Box> model = modelBounds();
    const ScaleManager& screen = ui_.screen;
    const auto showsLeftOf = [&](View view, double edge) {
        const Point from = view.getZoomedPosition(model->at(anchors::topLeft));
        const Point to = view.getZoomedPosition(model->at(anchors::bottomRight));
        return from.x > 0 && from.y > 0 && to.x < edge && to.y < screen.sH;
    };
    const View view = destination_.value_or(current());
    // The test for a model comes first because showsLeftOf uses it unchecked. A model that is
    // partly out of sight is left where it is.
    fittedForGraphs_ = model && showsLeftOf(view, screen.sW);
    if (!fittedForGraphs_)
        return;

    holdPosZoomValues();
    const double panelEdge = (1 - sidePanelShare) * screen.sW;
    // On a screen 1000 wide the panel starts at 700 and the room is 600. A model reaching past 600
    // is centred on 350, and one 1200 wide is scaled to at most 0.5. A model already within the
    // room only loses its pan, provided that it stays in sight that way.
    const double room = panelEdge - 0.1 * screen.sW;
    if (!showsLeftOf(view, room)) {
        const double scale = std::min(view.scale, room / model->width());
        animateTo(View::showing(model->centre(), {panelEdge / 2, screen.sH / 2}, scale), 250ms);
    } else if (const View unpanned{{}, view.scale}; showsLeftOf(unpanned, panelEdge)) {
        animateTo(unpanned, 250ms);
    }
}

void CanvasView::graphHidden() {
    // Restores only if graphShown held a view; otherwise a view held for the property editor would
    // be used up here.
    if (std::exchange(fittedForGraphs_, false))
        restorePosZoomValues();
}

} // namespace quibra
