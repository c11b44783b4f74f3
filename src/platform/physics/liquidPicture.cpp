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
      raster_(stage.picture(dropPath, dropPixels, dropPixels), alphaThreshold) {
    world.liquidChanged.connect(*this, [this] {
        drawnView_.reset();
        changed();
    });
}

void LiquidPicture::setView(Point position, double scale) {
    change(viewPosition_, position);
    change(viewScale_, scale);
}

void LiquidPicture::setImageRadius(double radius) {
    change(imageRadius_, radius);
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
    const double scale = toDevice.across.x * viewScale_;
    const LiquidRaster::View view{toDevice.map(viewPosition_) - areaCorner, scale,
                                  imageRadius_ * scale, area.size()};
    if (drawnView_ != view) {
        std::vector<std::span<const Particle>> liquids;
        for (const ParticleSystem* system : world_.particleSystems())
            liquids.push_back(system->particles());
        raster_.draw(liquids, view);
        drawnView_ = view;
    }
    painter.setToDevice({});
    painter.drawImage(toQt(areaCorner + raster_.corner()), imageOver(raster_.bitmap()));
}

} // namespace quibra
