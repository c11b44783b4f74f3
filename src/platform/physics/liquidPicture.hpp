// Shows all the liquid of a physics world, over the whole screen and under a view that pans and
// zooms. It is never hit, and works out its pixels only when the liquid or the view has changed.
#pragma once

#include "platform/display/displayObject.hpp"
#include "platform/physics/liquidRaster.hpp"

namespace quibra {

class PhysicsWorld;

class LiquidPicture : public DisplayObject {
public:
    // Each particle is drawn as the picture of a round drop; where their alpha together stays
    // below the threshold, nothing shows.
    LiquidPicture(Stage& stage, PhysicsWorld& world, const std::string& dropPath,
                  double alphaThreshold);

    // The point p of the world is drawn at position + p * scale.
    void setView(Point position, double scale);
    // In the world's points, so the drops grow with the view.
    void setImageRadius(double radius);

    Box localBounds() const override;

protected:
    void draw(Painter& painter) const override;
    bool covers(Point) const override { return false; }

private:
    PhysicsWorld& world_;
    Point viewPosition_;
    double viewScale_ = 1;
    double imageRadius_ = 1;

    mutable LiquidRaster raster_;
    // What the raster was last drawn for; nothing once the liquid has changed.
    mutable std::optional<LiquidRaster::View> drawnView_;
};

} // namespace quibra
