/*
 * Owns the tree of display objects and the caches they draw with, and passes painting and hit
 * tests on to the root. render and sampleColor share paint and differ in the transform they give
 * it, but only render marks the stage as drawn.
 */
#include "platform/display/stage.hpp"

#include "platform/display/renderCaches.hpp"

namespace quibra {

Stage::Stage(Size size, Graveyard& graveyard)
    : size_(size), graveyard_(graveyard), caches_(std::make_unique<RenderCaches>()),
      root_(std::make_unique<Group>(*this)) {}

// What was removed still refers to the stage, so it goes first.
Stage::~Stage() {
    root_->removeChildren();
    graveyard_.empty();
}

std::vector<DisplayObject*> Stage::objectsAt(Point screen) const {
    std::vector<DisplayObject*> hits;
    if (root_->isLit())
        root_->collectHits(screen, root_->toParent(), hits);
    return hits;
}

void Stage::render(Bitmap& target, double density) {
    // At least one pixel each way, so the bitmap is never empty.
    target.width = std::max(1, qRound(size_.width * density));
    target.height = std::max(1, qRound(size_.height * density));
    // Cleared before painting, so that a redraw asked for meanwhile isn't lost.
    needsRedraw_ = false;
    paint(target, Transform::placing({}, {density, density}, 0));
}

Color Stage::sampleColor(Point screen) {
    Bitmap pixel{1, 1};
    // Shifts the wanted pixel to the origin: (12.7, 5.2) moves everything by (-12, -5), at a
    // density of 1.
    paint(pixel, {.origin = {-std::floor(screen.x), -std::floor(screen.y)}});
    return pixel.at(0, 0);
}

void Stage::paint(Bitmap& target, const Transform& toDevice) {
    target.pixels.resize(static_cast<std::size_t>(target.width) * target.height);
    Painter painter(target);
    painter.fill(colors::paper);
    root_->paint(painter, toDevice, 1);
}

Size Stage::pictureSize(const std::string& path) {
    return caches_->pictures.sizeOf(path);
}

Bitmap Stage::picture(const std::string& path, int width, int height) {
    return caches_->pictures.stretched(path, width, height);
}

} // namespace quibra
