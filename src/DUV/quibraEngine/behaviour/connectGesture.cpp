#include "DUV/quibraEngine/behaviour/connectGesture.hpp"

#include "DUV/quibraEngine/canvas.hpp"
#include "DUV/quibraEngine/elements/connector/connector.hpp"
#include "DUV/quibraEngine/elements/node.hpp"
#include "modules/ui.hpp"

#include <utility>

namespace quibra {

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
        drawing_->aim = {};
        connector->setOut(node, modelPoint(touch));
    } else if (!connector->terminal()) {
        if (!node.canConnect(*connector->origin()))
            return false;
        connector->snapTo(node, modelPoint(touch));
    }
    return true;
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
    drawing_->connector = {};
    connector->link();
    canvas_.edited.emit();
    return true;
}

void ConnectGesture::finish() {
    const std::optional<Drawing> drawing = std::exchange(drawing_, std::nullopt);
    if (!drawing)
        return;
    canvas_.canvasToScene.emit(CanvasEvent::StartListening);
    if (drawing->connector)
        drawing->connector->whiplashDelete();
}

} // namespace quibra
