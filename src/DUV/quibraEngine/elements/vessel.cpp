/*
 * Lets a corner handle resize and mirror a picture about its centre. The record keeps the size as
 * a fraction of the screen, and size() turns that into screen units whenever it is asked. A drag
 * runs through resize(), which reads the handle's offset from the centre, takes the mirroring from
 * its signs and the size from its distance, and then puts the handle back on the resulting corner.
 */
#include "DUV/quibraEngine/elements/vessel.hpp"

#include "DUV/quibraEngine/render/resizeHandle.hpp"
#include "DUV/quibraEngine/utils.hpp"
#include "platform/display/image.hpp"

namespace quibra {
namespace {

// On the centre line the side stays what it was.
int sideOf(double offset, int before) {
    return offset == 0 ? before : offset > 0 ? 1 : -1;
}

} // namespace

Vessel::Vessel(const NodeContext& context, const HandleContext& handles,
               const ElementRecord& record, const VesselRecord& vessel, std::string picture)
    : Node(context, record), handles_(handles), vessel_(vessel),
      picture_(main().add<Image>(std::move(picture))) {
    fitPicture();
}

Size Vessel::size() const {
    return context().coordinates.getScreenDim(vessel_.sizeF);
}

Symbol Vessel::symbolFrom(std::string path) const {
    return PictureSymbol{std::move(path), size(), mirror()};
}

// The stored fraction must change before the calls below it, since fitPicture() reads it back
// through size(). A length outside the limits is clamped, so the size that results can differ from
// the one asked for.
void Vessel::setSize(Size size) {
    const auto fraction = [this](double length) {
        return std::clamp(context().coordinates.getRelativeF(length), smallestSizeF, largestSizeF);
    };
    vessel_.sizeF = {fraction(size.width), fraction(size.height)};
    fitPicture();
    redrawTitle();
    updateOperators();
}

Point Vessel::mirror() const {
    return {static_cast<double>(node().xDir), static_cast<double>(node().yDir)};
}

// The upper right of the picture, wherever its mirroring has put that. From any other corner a mere
// touch of the handle would flip the vessel.
Point Vessel::handleCorner() const {
    return {node().xDir * size().width / 2, -node().yDir * size().height / 2};
}

void Vessel::fitPicture() {
    picture_.setSize(size());
    picture_.setScale(mirror());
}

void Vessel::showHandles() {
    if (handle_)
        return;
    handle_ = visual().add<ResizeHandle>(handles_);
    handle_->setPosition(handleCorner());
    handle_->dragged.connect(*this, [this](Phase phase) {
        resize();
        if (phase == Phase::Ended || phase == Phase::Cancelled)
            comeToRest();
    });
}

void Vessel::hideHandles() {
    if (!handle_)
        return;
    // Remembers on which side the handle was, with the signs that handleCorner() uses: y grows
    // downwards, so an unflipped vessel has its handle at negative y.
    node().handleXDir = node().xDir;
    node().handleYDir = -node().yDir;
    handle_->removeSelf();
}

void Vessel::resize() {
    // With the width locked, x comes from the present corner and not from the handle, so the width
    // and the horizontal mirroring come out as they were. Otherwise a handle at (-40, -30) gives
    // xDir -1, yDir 1 and a size of 80 by 60.
    const Point corner{widthLocked() ? handleCorner().x : handle_->x(), handle_->y()};
    // Both directions are set before setSize(), which applies them to the picture.
    node().xDir = sideOf(corner.x, node().xDir);
    node().yDir = sideOf(-corner.y, node().yDir);
    setSize({2 * std::abs(corner.x), 2 * std::abs(corner.y)});
    refreshConnectors();
    resized();

    handle_->xLock = widthLocked();
    // The clamped size may not reach as far as the finger, so the handle returns to the real
    // corner.
    handle_->setPosition(handleCorner());
}

} // namespace quibra
