/*
 * Follows one finger from the node where it lands and turns its path into a connector. nodeTouched
 * opens the drawing, and later moves reach either it or canvasTouched, both of which get the
 * connector from connectorFor. The state of the gesture is in drawing_, so the handlers check
 * follows() before they read it. The end of the touch or the start of a pinch leads to finish,
 * which clears drawing_ and removes a connector that is still in it.
 */
#include "DUV/quibraEngine/behaviour/connectGesture.hpp"

#include "DUV/quibraEngine/canvas.hpp"
#include "DUV/quibraEngine/elements/connector/connector.hpp"
#include "DUV/quibraEngine/elements/node.hpp"
#include "DUV/quibraEngine/rules/connecting.hpp"
#include "modules/ui.hpp"

#include <utility>

namespace quibra {
namespace {

constexpr auto warningPause = 1000ms;
// A flash runs round the circle, a member every 100 ms.
constexpr auto flashStep = 100ms;

// The circle must not be empty. The first node flashes at 100 ms; a link with step 0 then flashes
// its connector at 200 ms and its far node at 300 ms, and step 1 follows at 400 and 500 ms.
void flashInTurn(const std::vector<Link<Node*>>& circle, Timers& timers) {
    const auto flash = [&timers](QuibraElement& member, int place) {
        timers.after(place * flashStep, member, [&member] { member.highlight(Highlight::Bad); });
    };
    flash(*circle.front().from, 1);
    for (const Link<Node*>& link : circle) {
        flash(*link.to->connectorFrom(*link.from), 2 * link.step + 2);
        flash(*link.to, 2 * link.step + 3);
    }
}

} // namespace

ConnectGesture::ConnectGesture(Canvas& canvas) : canvas_(canvas) {
    canvas.multiTouch().pinchBegan.connect(*this, [this] { finish(); });
    canvas.ui().runtime.input.touchFinished.connect(*this, [this](const TouchEvent& touch) {
        if (follows(touch))
            finish();
    });
}

bool ConnectGesture::nodeTouched(Node& node, const TouchEvent& touch) {
    if (touch.phase == Phase::Began && canvas_.multiTouch().claim(touch)) {
        drawing_ = Drawing{touch.id, node};
        canvas_.canvasToScene.emit(CanvasEvent::StopListening);
    } else if (touch.phase == Phase::Moved && follows(touch)) {
        return movedOver(node, touch);
    } else if (touch.phase == Phase::Ended && follows(touch)) {
        return releasedOver(node);
    }
    // Touches that this gesture does not follow also end here and count as handled.
    return true;
}

void ConnectGesture::canvasTouched(const TouchEvent& touch) {
    if (touch.phase != Phase::Moved || !follows(touch))
        return;
    if (Connector* connector = connectorFor(touch))
        connector->reachFor(modelPoint(touch),
                            drawing_->aim.follow(touch.position, connector->chord()));
}

Point ConnectGesture::modelPoint(const TouchEvent& touch) const {
    return canvas_.view().current().getUnzoomedPosition(touch.position);
}

// Needs an open drawing. Returns null while the finger has travelled no further than the move
// threshold, or when there is no origin to set out from, so a mere tap creates nothing.
Connector* ConnectGesture::connectorFor(const TouchEvent& touch) {
    const bool hasMoved = length(touch.travel()) > canvas_.ui().screen.moveThreshold;
    if (!drawing_->connector && drawing_->origin && hasMoved) {
        drawing_->connector = canvas_.createConnector();
        drawing_->connector->setOut(*drawing_->origin, modelPoint(touch));
    }
    return drawing_->connector.get();
}

bool ConnectGesture::movedOver(Node& node, const TouchEvent& touch) {
    Connector* connector = connectorFor(touch);
    if (!connector)
        return true;
    if (&node == connector->origin()) {
        // Back on the origin the drawing starts over, and the aim forgets the path so far so that
        // it does not bend the new curve.
        drawing_->aim = {};
        connector->setOut(node, modelPoint(touch));
    } else if (!connector->terminal()) {
        using Verdict = ConnectVerdict<Node*>;
        const Verdict verdict = connectVerdict(*connector->origin(), node);
        if (verdict.answer == Verdict::Circular)
            warnOfCircle(node, verdict.circle);
        // A circular link is refused with a warning, any other refusal silently. In both cases the
        // connector stays unsnapped.
        if (verdict.answer != Verdict::Allowed)
            return false;
        connector->snapTo(node, modelPoint(touch));
    }
    return true;
}

void ConnectGesture::warnOfCircle(Node& target, const std::vector<Link<Node*>>& circle) {
    const auto isTarget = [at = &target](const Handle<Node>& one) { return one.get() == at; };
    if (std::ranges::any_of(warned_, isTarget))
        return;
    warned_.emplace_back(target);
    const Ui& ui = canvas_.ui();
    const bool takesAny = traitsOf(target.kind()).inputLimit == anyNumber;
    // The two texts differ only by the full stop, and both are kept word for word.
    ui.duvAlert.showMessage(takesAny ? "That'll create circular logic. No can do"
                                     : "That'll create circular logic. No can do.",
                            ToastMode::Bad);
    flashInTurn(circle, ui.runtime.timers);
    ui.runtime.timers.after(warningPause, *this, [this, isTarget] {
        // Also drops the handles whose node has gone in the meantime.
        std::erase_if(warned_, [&](const Handle<Node>& one) { return !one || isTarget(one); });
    });
}

bool ConnectGesture::releasedOver(Node& node) {
    Connector* connector = drawing_->connector.get();
    if (!connector)
        return true;
    if (&node == connector->origin()) {
        connector->deleteSelf();
        return true;
    }
    if (&node != connector->terminal())
        return false;
    // The handle must be emptied before finish runs, or finish would take away the connector that
    // is being linked here.
    drawing_->connector = {};
    connector->link();
    canvas_.events.edited.emit();
    return true;
}

void ConnectGesture::finish() {
    // Emptying drawing_ first means that a second call, as when a pinch is followed by the end of
    // the touch, finds nothing and does not emit StartListening again.
    const std::optional<Drawing> drawing = std::exchange(drawing_, std::nullopt);
    if (!drawing)
        return;
    canvas_.canvasToScene.emit(CanvasEvent::StartListening);
    if (drawing->connector)
        drawing->connector->whiplashDelete();
}

} // namespace quibra
