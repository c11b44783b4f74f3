/*
 * Keeps one raster per particle system and paints them in the systems' order. A raster is redrawn
 * only if its view differs from the one it was last drawn for; a change of the liquid clears those
 * views, because moved particles alone would leave the view equal. The rasters work in device
 * pixels, counted from the corner of the visible area.
 */
#include "platform/physics/liquidPicture.hpp"

#include "platform/display/painter.hpp"
#include "platform/display/stage.hpp"
#include "platform/physics/particleSystem.hpp"
#include "platform/physics/physicsWorld.hpp"

namespace quibra {
namespace {

constexpr int dropPixels = 128;

} // namespace

LiquidPicture::LiquidPicture(Stage& stage, PhysicsWorld& world, const std::string& dropPath,
                             double alphaThreshold)
    : DisplayObject(stage), world_(world),
      blankRaster_(stage.picture(dropPath, dropPixels, dropPixels), alphaThreshold) {
    world.liquidChanged.connect(*this, [this] {
        for (Layer& layer : layers_)
            layer.drawnView.reset();
        changed();
    });
}

void LiquidPicture::setView(Point position, double scale) {
    change(viewPosition_, position);
    change(viewScale_, scale);
}

Box LiquidPicture::localBounds() const {
    return {0, 0, stage().size().width, stage().size().height};
}

void LiquidPicture::draw(Painter& painter) const {
    if (world_.particleCount() == 0)
        return;
    const Transform toDevice = painter.toDevice();
    const Box area = toBox(painter.visibleArea());
    const Point areaCorner = area.at(anchors::topLeft);
    const double pixelsPerPoint = toDevice.across.x;
    const std::vector<ParticleSystem*>& systems = world_.particleSystems();
    // A layer is made by the first draw that finds its system, as a copy of the blank raster, so
    // the drop's profile is read only once.
    while (layers_.size() < systems.size())
        layers_.push_back({blankRaster_, {}});
    // The rasters already hold device pixels, so the painter must not scale them again.
    painter.setToDevice({});
    for (std::size_t index = 0; index < systems.size(); ++index) {
        const ParticleSystem& system = *systems[index];
        if (system.count() == 0)
            continue;
        // With 2 pixels to a point and a view scale of 1.5, one unit of the world spans 3 pixels.
        const LiquidRaster::View view{toDevice.map(viewPosition_) - areaCorner,
                                      pixelsPerPoint * viewScale_,
                                      pixelsPerPoint * system.imageRadius(), area.size()};
        Layer& layer = layers_[index];
        if (layer.drawnView != view) {
            layer.raster.draw(system.particles(), view, world_.workers());
            layer.drawnView = view;
        }
        painter.drawImage(toQt(areaCorner + layer.raster.corner()),
                          imageOver(layer.raster.bitmap()));
    }
}

} // namespace quibra
