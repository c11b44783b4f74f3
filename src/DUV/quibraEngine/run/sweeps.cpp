/*
 * Sweeps liquid out of the two particle systems that FluidInfra holds. One sweep empties both, one
 * destroys what lies outside a kept rectangle, and one drops positive liquid found outside the
 * given containers. The last leaves the negative system untouched.
 */
#include "DUV/quibraEngine/run/sweeps.hpp"

#include "DUV/quibraEngine/canvas.hpp"
#include "DUV/quibraEngine/elements/container/container.hpp"
#include "modules/ui.hpp"

namespace quibra {
namespace {

// Further out than any element can lie.
constexpr Box everywhere = Box::around({}, {1e9, 1e9});

Box cullRectangle(Canvas& canvas) {
    const ScaleManager& screen = canvas.ui().screen;
    const Box unzoomed{0, 0, screen.sW, screen.sH};
    const View view = canvas.view().current();
    const Point topLeft = view.getUnzoomedPosition({0, 0});
    const Point bottomRight = view.getUnzoomedPosition({screen.sW, screen.sH});
    // With a screen 1000 wide, the model's bounds and the unzoomed screen grow by 200 on all four
    // sides. The visible area is joined after that, so it gets no margin of its own.
    const double margin = 0.2 * screen.sW;
    return unzoomed.joined(canvas.view().modelBounds().value_or(unzoomed))
        .widened(margin, margin)
        .joined({topLeft.x, topLeft.y, bottomRight.x, bottomRight.y});
}

} // namespace

void destroyParticles(FluidInfra& fluidInfra) {
    fluidInfra.particleSystem().clear();
    fluidInfra.negativeParticleSystem().clear();
}

void cullParticles(Canvas& canvas) {
    FluidInfra& fluidInfra = canvas.fluidInfra();
    if (fluidInfra.getParticleCount() == 0)
        return;
    const Box kept = cullRectangle(canvas);
    const auto [left, top, right, bottom] = everywhere;
    // Four strips surround the kept rectangle and overlap at its corners.
    for (const Box& beyond :
         {Box{left, top, right, kept.top}, Box{left, kept.bottom, right, bottom},
          Box{left, top, kept.left, bottom}, Box{kept.right, top, right, bottom}}) {
        fluidInfra.particleSystem().destroyInBox(beyond);
        fluidInfra.negativeParticleSystem().destroyInBox(beyond);
    }
}

void clearAllButContainers(FluidInfra& fluidInfra, const std::vector<Container*>& containers) {
    std::vector<Box> tanks;
    for (const Container* container : containers)
        tanks.push_back(container->box());
    ParticleSystem& liquid = fluidInfra.particleSystem();
    for (const Point place : liquid.queryBox(everywhere)) {
        // With no containers, none_of holds for every place, so all the positive liquid goes.
        if (std::ranges::none_of(tanks, [&](const Box& tank) { return tank.contains(place); }))
            liquid.destroyInCircle(place, 0);
    }
}

} // namespace quibra
