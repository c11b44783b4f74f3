// The view of the canvas: where the model lies on the screen and how large. The liquid follows it.
#pragma once

#include "platform/core/duration.hpp"
#include "platform/display/group.hpp"

namespace quibra {

class FluidInfra;
struct Ui;

// The share of the screen's width that the property editor and the graph panel take.
constexpr double sidePanelShare = 0.3;

// The model point p shows at position + p * scale.
struct View {
    Point position;
    double scale = 1;

    Point getZoomedPosition(Point model) const { return position + model * scale; }
    Point getUnzoomedPosition(Point screen) const { return (screen - position) / scale; }
    bool operator==(const View&) const = default;

    // The view at a scale that shows a model point at a screen point.
    static View showing(Point model, Point screen, double scale) {
        return {screen - model * scale, scale};
    }
};

class CanvasView {
public:
    CanvasView(const Ui& ui, Group& visualsGroup, FluidInfra& fluidInfra);

    View current() const { return {visualsGroup_.position(), visualsGroup_.scale().x}; }
    // Each of these takes over from a move under way.
    void set(View view);
    void animateTo(View view, Duration time);
    // Moves the view, then zooms it about a screen point, as far as a scale of 0.1 or 2.
    void panAndZoom(Point pan, double factor, Point about);

    // The box around all elements, in model coordinates; nothing on an empty canvas.
    std::optional<Box> modelBounds() const;

    // Centres the model, made smaller if need be: at once, or else in 200 ms.
    void fitToScreen(bool now = false);
    // Brings a model point beside the property editor, at scale 1.
    void focusOn(Point model);

    // Remembers the view, to come back to it in 250 ms. Restoring forgets it.
    void holdPosZoomValues();
    void restorePosZoomValues();
    void forgetPosZoomValues() { held_.reset(); }

    // Moves a model that is wholly in sight out of the graph panel's way, and back, in 250 ms.
    void graphShown();
    void graphHidden();

private:
    void apply(View view);

    const Ui& ui_;
    Group& visualsGroup_;
    FluidInfra& fluidInfra_;
    std::optional<View> held_;
    std::optional<View> destination_;
    bool fittedForGraphs_ = false;
    Scope moving_;
};

} // namespace quibra
