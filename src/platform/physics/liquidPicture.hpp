// Shows all the liquid of a physics world, over the whole screen and under a view that pans and
// zooms. It is never hit, and works out its pixels only when the liquid or the view has changed.
#pragma once

#include "platform/display/displayObject.hpp"
#include "platform/physics/liquidRaster.hpp"

namespace quibra {

class PhysicsWorld;

class LiquidPicture : public DisplayObject {
public:
    // Each particle is drawn as the picture of a round drop, as large as its system's image radius;
    // where their alpha together stays below the threshold, nothing shows. Each system lies above
    // those made before it.
    LiquidPicture(Stage& stage, PhysicsWorld& world, const std::string& dropPath,
                  double alphaThreshold);

    // The point p of the world is drawn at position + p * scale.
    void setView(Point position, double scale);

    Box localBounds() const override;

protected:
    void draw(Painter& painter) const override;
    bool covers(Point) const override { return false; }

private:
    // The picture of one particle system.
    struct Layer {
        LiquidRaster raster;
        // What the raster was last drawn for; nothing once the liquid has changed.
        std::optional<LiquidRaster::View> drawnView;
    };

    PhysicsWorld& world_;
    Point viewPosition_;
    double viewScale_ = 1;

    LiquidRaster blankRaster_;
    mutable std::vector<Layer> layers_; // by system
};

} // namespace quibra
