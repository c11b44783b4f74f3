/*
 * Turns taps, touches and mode changes into edits of the model shown on the canvas. Taps on the
 * empty canvas arrive at the back sensor and create an element or clear the selection, depending
 * on the session's mode; touches on nodes go to the drag or connect gesture. New elements get
 * their services from the canvas and report back to it through select and open. Changes to the
 * model made here are announced through events.edited once they are complete.
 */
#include "DUV/quibraEngine/canvas.hpp"

#include "DUV/quibraEngine/behaviour/connectGesture.hpp"
#include "DUV/quibraEngine/behaviour/dragGesture.hpp"
#include "DUV/quibraEngine/elements/connector/connector.hpp"
#include "DUV/quibraEngine/elements/modelElements.hpp"
#include "DUV/quibraEngine/elements/node.hpp"
#include "DUV/quibraEngine/model.hpp"
#include "modules/placing.hpp"
#include "modules/ui.hpp"

#include <utility>

namespace quibra {
namespace {

// The tool panels lie within this distance of the screen's sides.
constexpr double sideBand = 60;

// The rectangle can't be seen, but is set to be hit all the same.
DisplayObject& addSensor(const Ui& ui) {
    Rect& sensor = addBackdrop(ui.layers.canvas, colors::transparent);
    sensor.setAlpha(0);
    sensor.setHitTestable(true);
    return sensor;
}

} // namespace

// Members are initialised in the order of their declaration, which also sets their depth in the
// layer: the tap sensor lies at the back and the pinch sensor in front. The gestures come after
// multiTouch_ because DragGesture connects to it in its constructor.
Canvas::Canvas(const Ui& ui, EditSession& session)
    : ui_(ui), session_(session), coordinates_(ui.screen.screenSize()), sensor_(addSensor(ui)),
      fluidInfra_(ui.runtime.physics, ui.layers.canvas, ui.screen.sW),
      visualsGroup_(ui.layers.canvas.add<Group>()), multiTouchSensor_(addSensor(ui)),
      view_(ui, visualsGroup_, fluidInfra_),
      multiTouch_(ui.runtime.input, multiTouchSensor_, view_),
      drag_(std::make_unique<DragGesture>(*this)),
      connect_(std::make_unique<ConnectGesture>(*this)) {
    session.modeChanged.connect(
        *this, [this](CanvasMode from, CanvasMode to) { followSession(from, to); });
}

Canvas::~Canvas() = default;

void Canvas::setModel(Model& model) {
    session_.close();
    model_ = model;
    selected_ = {};
    session_.putDown();
}

// The canvas passes itself as taps and as gestures, so an element's taps come back to select and
// open, and a node is wired up by attachGestures. The model is a parameter and needn't be the one
// set by setModel.
ElementServices Canvas::servicesFor(Model& model) {
    Runtime& runtime = ui_.runtime;
    const ElementContext element{
        .model = model,
        .visuals = visualsGroup_,
        .taps = *this,
        .coordinates = coordinates_,
        .screen = ui_.screen,
        .timers = runtime.timers,
        .transitions = runtime.transitions,
    };
    return {
        .node = {.element = element, .gestures = *this, .toasts = ui_.duvAlert},
        .handles = {.coordinates = coordinates_,
                    .multiTouch = multiTouch_,
                    .input = runtime.input,
                    .view = view_,
                    .events = events},
        .events = events,
        .session = session_,
        .input = runtime.input,
        .multiTouch = multiTouch_,
        .fluidInfra = fluidInfra_,
        .random = runtime.random,
    };
}

void Canvas::activate() {
    // Drops the listeners of an earlier activation, so that activating twice doesn't answer each
    // tap twice.
    active_.reset();
    ui_.runtime.input.setMultitouch(true);
    multiTouch_.activate(active_);
    sensor_.onTap(active_, [this](const TapEvent& tap) { return tapped(tap); });
    sensor_.onTouch(active_, [this](const TouchEvent& touch) {
        connect_->canvasTouched(touch);
        return true;
    });
}

void Canvas::deactivate() {
    active_.reset();
    // A single tap that is still waiting would otherwise create an element after the canvas has
    // been switched off.
    tapTimer_.reset();
    ui_.runtime.input.setMultitouch(false);
}

// The mode is read at each touch, so a node is attached once and needs nothing when the mode
// changes.
void Canvas::attachGestures(Node& node) {
    node.visual().onTouch(node, [this, &node](const TouchEvent& touch) {
        if (session_.mode() == CanvasMode::Connect)
            return connect_->nodeTouched(node, touch);
        drag_->touched(node, touch);
        return true;
    });
}

// The view comes close to the element that is opened, and goes back to where it was when the
// element closes.
void Canvas::followSession(CanvasMode from, CanvasMode to) {
    if (to == CanvasMode::AdvanceSelect) {
        // Going straight from one opened element to the next keeps the view held at first. Holding
        // again would replace it with the close-up of the previous element.
        if (from != CanvasMode::AdvanceSelect)
            view_.holdPosZoomValues();
        clearSelected();
        // The session must already have its opened element when it signals this mode, since the
        // pointer is used unchecked.
        view_.focusOn(session_.opened()->position());
    } else if (from == CanvasMode::AdvanceSelect) {
        view_.restorePosZoomValues();
    }
}

bool Canvas::tapped(const TapEvent& tap) {
    ui_.runtime.input.dropKeyboardFocus();
    // A single tap waits, so that the first tap of a pair makes nothing.
    if (tap.count == 1)
        ui_.runtime.timers.after(doubleTapTime, tapTimer_,
                                 [this, tap] { singleTap(tap.position); });
    else if (tap.count == 2)
        doubleTap();
    return true;
}

void Canvas::singleTap(Point screen) {
    if (session_.mode() == CanvasMode::Create && model_)
        createElement(screen);
    else
        clearSelected();
}

void Canvas::doubleTap() {
    canvasToScene.emit(CanvasEvent::HideMoreTools);
    // Cancels the single tap that the first tap of the pair left waiting.
    tapTimer_.reset();
    clearSelected();
    session_.putDown();
}

bool Canvas::createElementWithXY(Point screen) {
    // The bounds are exclusive: on a screen 800 wide, x = 60 and x = 740 are refused, and 61 to
    // 739 are accepted.
    const bool isClearOfPanels = screen.x > sideBand && screen.x < ui_.screen.sW - sideBand;
    if (session_.mode() != CanvasMode::Create || !model_ || !isClearOfPanels)
        return false;
    createElement(screen);
    return true;
}

// Needs a model, for its settings and for a title that is still free in it.
ElementRecord Canvas::newRecord(Kind kind) {
    ElementRecord record = defaultRecord(kind, model_->settings, ui_.runtime.random);
    record.title = model_->freeTitle(kind);
    return record;
}

// Both callers have checked that there is a model. The screen point is taken back through the
// current view to a model point before the record stores it.
void Canvas::createElement(Point screen) {
    ElementRecord record = newRecord(session_.tool());
    record.node.positionF = coordinates_.getXFYF(view_.current().getUnzoomedPosition(screen));
    QuibraElement& element = makeElement(servicesFor(*model_), record);
    element.comeToRest();
    select(element);
    // Comes last, so that listeners find the element at rest and the selection already settled.
    events.edited.emit();
}

// Unlike createElement, this neither selects the connector nor signals an edit; both are left to
// the caller. The cast relies on makeElement building a Connector for this kind.
Connector& Canvas::createConnector() {
    return static_cast<Connector&>(makeElement(servicesFor(*model_), newRecord(Kind::Connector)));
}

// DragGesture::follow calls this for each move past the threshold, so selecting the selected
// element again must do nothing. The call may also be refused, or delete the element in continuous
// delete. A caller that goes on using the element must first compare it with selected(), as follow
// does.
void Canvas::select(QuibraElement& element) {
    if (selected() == &element || session_.mode() == CanvasMode::AdvanceSelect ||
        session_.isRunPaused())
        return;
    clearSelected();
    selected_ = element;
    if (session_.mode() == CanvasMode::ContinuousDelete)
        deleteSelected();
    else
        element.showHandles();
}

void Canvas::open(QuibraElement& element) {
    session_.open(element);
}

void Canvas::clearSelected() {
    // The selection is emptied before the handles are hidden, so code that runs meanwhile finds
    // nothing selected.
    if (const Handle<QuibraElement> element = std::exchange(selected_, {}))
        element->hideHandles();
}

// Does nothing and signals no edit when nothing is selected or the selected element is already
// gone.
void Canvas::deleteSelected() {
    if (const Handle<QuibraElement> element = std::exchange(selected_, {})) {
        element->deleteSelf();
        events.edited.emit();
    }
}

} // namespace quibra
