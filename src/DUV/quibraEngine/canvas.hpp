// The surface on which a model is drawn: its selection, its view, and what taps and touches do on
// it in the mode of its edit session.
#pragma once

#include "DUV/quibraEngine/behaviour/multiTouch.hpp"
#include "DUV/quibraEngine/canvasView.hpp"
#include "DUV/quibraEngine/editEvents.hpp"
#include "DUV/quibraEngine/editSession.hpp"
#include "DUV/quibraEngine/elements/quibraElement.hpp"
#include "DUV/quibraEngine/fluidInfra.hpp"
#include "DUV/quibraEngine/utils.hpp"
#include "platform/core/signal.hpp"

namespace quibra {

class ConnectGesture;
class Connector;
class DragGesture;
struct ElementServices;

// What the canvas asks of the edit screen's controls, whatever the mode.
enum class CanvasEvent {
    HideMoreTools,
    StartListening,
    StopListening,
};

// Without a model it does nothing. It answers the taps and touches of the elements that it makes.
class Canvas final : public Owner, public ElementTaps, public NodeGestures {
public:
    Canvas(const Ui& ui, EditSession& session);
    ~Canvas();

    const Ui& ui() const { return ui_; }
    const Coordinates& coordinates() const { return coordinates_; }
    CanvasView& view() { return view_; }
    const CanvasView& view() const { return view_; }
    FluidInfra& fluidInfra() { return fluidInfra_; }
    MultiTouch& multiTouch() { return multiTouch_; }
    Group& visualsGroup() { return visualsGroup_; }

    EditSession& session() { return session_; }
    const EditSession& session() const { return session_; }

    // Leaves the canvas with no mode and no selection.
    void setModel(Model& model);
    ElementServices servicesFor(Model& model);

    // Whether the empty canvas answers taps and two fingers. Elements always answer.
    void activate();
    void deactivate();

    // A tool is dropped at a screen point. Tells whether that made an element: it does in mode
    // Create, more than 60 points from either side.
    bool createElementWithXY(Point screen);
    // A connector with no ends yet. Needs a model.
    Connector& createConnector();

    QuibraElement* selected() const { return selected_.get(); }
    // Makes the element the selection, where the mode allows it. In continuous delete, deletes it.
    void select(QuibraElement& element) override;
    // In the property editor.
    void open(QuibraElement& element) override;
    void clearSelected();
    void deleteSelected();

    // Lets a node be dragged, and connectors be drawn from and to it.
    void attachGestures(Node& node) override;

    Signal<CanvasEvent> canvasToScene;
    EditEvents events;

private:
    bool tapped(const TapEvent& tap);
    void singleTap(Point screen);
    void doubleTap();
    void followSession(CanvasMode from, CanvasMode to);
    ElementRecord newRecord(Kind kind);
    void createElement(Point screen);

    const Ui& ui_;
    EditSession& session_;
    Coordinates coordinates_;
    // These four lie in the canvas layer in this order.
    DisplayObject& sensor_;
    FluidInfra fluidInfra_;
    Group& visualsGroup_;
    DisplayObject& multiTouchSensor_;

    CanvasView view_;
    MultiTouch multiTouch_;
    std::unique_ptr<DragGesture> drag_;
    std::unique_ptr<ConnectGesture> connect_;

    Handle<Model> model_;
    Handle<QuibraElement> selected_;
    Scope active_;
    Scope tapTimer_;
};

} // namespace quibra
