/*
 * Keeps a picture's path, frame, size, anchor, tint and wipe, and hands them to the stage's
 * picture cache when drawing. The frame picks the part to show and its proportions; the size sets
 * the box it fills.
 */
#include "platform/display/image.hpp"

#include "platform/display/renderCaches.hpp"
#include "platform/display/stage.hpp"

namespace quibra {

Image::Image(Stage& stage, std::string path) : DisplayObject(stage) {
    setPath(std::move(path));
    size_ = frame_.size();
}

Image::Image(Stage& stage, std::string path, Size size) : Image(stage, std::move(path)) {
    size_ = size;
}

void Image::setPath(std::string path) {
    // Measured first, since the path is moved from on the next line.
    const Size own = stage().pictureSize(path);
    if (change(path_, std::move(path)))
        frame_ = {0, 0, own.width, own.height};
}

void Image::setFrame(Box frame) {
    change(frame_, frame);
    setSize(frame.size());
}

void Image::setSize(Size size) {
    change(size_, size);
}

void Image::fitWidth(double width) {
    // A frame of 200 by 100 fitted to a width of 50 becomes 50 by 25.
    setSize({width, width * frame_.height() / frame_.width()});
}

void Image::fitHeight(double height) {
    setSize({height * frame_.width() / frame_.height(), height});
}

void Image::setAnchor(Point anchor) {
    change(anchor_, anchor);
}

void Image::setTint(Color tint) {
    change(tint_, tint);
}

void Image::setWipe(LinearWipe wipe) {
    change(wipe_, {wipe});
}

Box Image::localBounds() const {
    return anchoredBox(size_, anchor_);
}

void Image::draw(Painter& painter) const {
    stage().caches().pictures.draw(painter, {path_, frame_, tint_, wipe_}, localBounds());
}

} // namespace quibra
