// Tanks and pipes that treat the liquid as a model's containers and pipes do, on a screen 1024
// points wide. The liquid's tests and benchmarks share them.
#pragma once

#include "platform/core/random.hpp"
#include "platform/physics/particleSystem.hpp"
#include "platform/physics/physicsWorld.hpp"

namespace quibra::liquidScene {

constexpr double screenWidth = 1024;
constexpr double thickness = 0.02 * screenWidth;
constexpr Color pink = Color::hex(0xE91E63).withAlpha(0.8);
constexpr Box everywhere{-1e12, -1e12, 1e12, 1e12};

// Even a small liquid is shared out, so that its tests exercise the threads.
constexpr std::size_t leastParticlesPerThread = 256;

struct Scene {
    explicit Scene(double particleSize = 0.008, std::uint64_t seed = 1,
                   int threads = WorkerPool::machineThreads(),
                   std::size_t leastShare = leastParticlesPerThread)
        : world(threads, leastShare),
          liquid(world, {.radius = particleSize * screenWidth, .gravityScale = 2}), random(seed) {
        world.setGravity({0, 19.6});
        world.start();
    }

    void addWall(Point place, Point anchor, Size size, double rotation = 0) {
        walls.emplace_back(world, BodyParams{TurnedBox::anchored(place, anchor, size, rotation)});
    }
    void run(int frames) {
        for (int frame = 0; frame < frames; ++frame)
            world.step();
    }

    PhysicsWorld world;
    ParticleSystem liquid;
    Random random;
    std::vector<Body> walls;
};

struct Tank {
    static constexpr Size usualSize{0.35 * screenWidth, 0.25 * screenWidth};

    explicit Tank(Scene& into, Point centre = {512, 384}, Size size = usualSize)
        : scene(into), box(Box::around(centre, size)) {
        const double r = scene.liquid.radius();
        scene.addWall(box.at({0.5, 0.98}) - Point{0, r}, anchors::top, {size.width, thickness});
        scene.addWall(box.at({0.01, 0.5}) + Point{r, 0}, anchors::right, {thickness, size.height});
        scene.addWall(box.at({0.99, 0.5}) - Point{r, 0}, anchors::left, {thickness, size.height});
        addBevels();
    }

    void addLid() const {
        scene.addWall(box.at({0.5, 0.02}) - Point{0, scene.liquid.radius()}, anchors::top,
                      {box.width(), thickness});
    }
    // The starting liquid: over the lower half, or where that would hold it more than half as tight
    // again as at rest, over the whole floor and as high as it then lies that tight.
    void pour(int count, Color color = pink) const {
        constexpr double packing = 1.5;
        const double r = scene.liquid.radius();
        const double share = count * 2 * r * r / (box.width() * box.height());
        if (share <= packing * 0.8 * 0.5)
            fill(count, {0.05, 0.45, 0.85, 0.95}, color);
        else
            fill(count, {0.05, std::max(0.95 - share / packing / 0.9, 0.05), 0.95, 0.95}, color);
    }
    // A correction during a run.
    void addAtFloor(int count, Color color = pink) const {
        fill(count, {0.4, 0.84, 0.8, 0.92}, color);
    }

    int count() const {
        return scene.liquid.countInBox(box.widened(-thickness / 4, -thickness / 4));
    }
    bool isRimWet() const {
        const Box rim{box.left, box.top, box.right, box.top};
        return scene.liquid.countInBox(rim.widened(0, scene.liquid.radius())) > 0;
    }

    Scene& scene;
    Box box;

private:
    // The floor's corners are cut as a tank's picture cuts them, in shares of its width and height
    // from its top left, and the bevels lie a particle radius inside the cut, as the sides and the
    // floor lie inside the glass. Each reaches a radius into the side and into the floor.
    void addBevels() {
        constexpr Point cutOnTheSide{4.5 / 358, 229.0 / 256};
        constexpr Point cutOnTheFloor{27.0 / 358, 251.5 / 256};
        const double r = scene.liquid.radius();
        const Point centre = box.centre();
        const double floorFace = box.at({0.5, 0.98}).y - r;
        for (const double xDir : {1.0, -1.0}) {
            const auto inCorner = [&](Point share) {
                return Point{centre.x + xDir * (share.x - 0.5) * box.width(),
                             centre.y + (share.y - 0.5) * box.height()};
            };
            const Point onTheSide = inCorner(cutOnTheSide);
            const Point cut = inCorner(cutOnTheFloor) - onTheSide;
            const Point along = cut / length(cut);
            const Point inward = Point{-along.y, along.x} * (xDir > 0 ? 1 : -1);
            const Point face = onTheSide + inward * r;
            const double sideFace = box.at({xDir > 0 ? 0.01 : 0.99, 0}).x + xDir * r;
            const Point top = face + along * ((sideFace - face.x) / along.x);
            const Point foot = face + along * ((floorFace - face.y) / along.y);
            scene.addWall((top + foot) / 2 - inward * (thickness / 2), anchors::centre,
                          {length(foot - top) + 2 * r, thickness},
                          toDegrees(std::atan2(along.y, along.x)));
        }
    }
    void fill(int count, Box shares, Color color) const {
        scene.liquid.createMany(count, [&] {
            const Point share = shares.at({scene.random.unit(), scene.random.unit()});
            return ParticleParams{box.at(share), {}, color, ParticleKind::Viscous};
        });
    }
};

// Flows to the right.
struct Pipe {
    static constexpr Size size{0.18 * screenWidth, 0.1 * screenWidth};
    static constexpr double bore = size.height - 2 * thickness;

    Pipe(Scene& into, Point centre) : scene(into), box(Box::around(centre, size)) {
        const Point middle = centre - Point{scene.liquid.radius(), 0};
        const Size side{0.9 * size.width, thickness};
        scene.addWall(middle + Point{0, bore / 2}, anchors::top, side, 0.8);
        scene.addWall(middle - Point{0, bore / 2}, anchors::bottom, side, -0.8);
        scene.addWall({box.left + thickness, centre.y}, anchors::right,
                      {1.5 * thickness, size.height});
    }
    // Against a tank's left wall, half way up.
    explicit Pipe(const Tank& sink)
        : Pipe(sink.scene, sink.box.at(anchors::left) +
                               Point{0.008 * screenWidth - 0.97 * size.width / 2, 0}) {}

    // One model step: new particles enter, and those at the outlet go through the sink's wall.
    void carry(int count) const {
        release(count, 70, {box.left + thickness, -0.4, box.left + 1.25 * thickness, 0.4});
        const double r = scene.liquid.radius();
        const Box outlet{box.right - 6 * r, box.top, box.right, box.bottom};
        release(scene.liquid.destroyInBox(outlet), 90,
                {box.right + r, -0.15, box.right + 3 * r, 0.55});
    }
    int count() const { return scene.liquid.countInBox(box); }

    Scene& scene;
    Box box;

private:
    // The place's top and bottom are shares of the bore, from the centre line.
    void release(int count, double haste, Box place) const {
        const double speed = count * std::pow(scene.liquid.radius(), 2) / bore * haste;
        scene.liquid.createMany(count, [&] {
            const auto [x, share] = place.at({scene.random.unit(), scene.random.unit()});
            return ParticleParams{{x, box.centre().y + share * bore}, {speed, 0}, pink};
        });
    }
};

} // namespace quibra::liquidScene
