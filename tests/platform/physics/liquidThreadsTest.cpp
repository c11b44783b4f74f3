/*
 * Plays the same liquid scene with one, three and eight threads and demands results that agree to
 * the last bit. runWith() builds a fresh scene, pours or drains it for a fixed number of steps,
 * then boils the final particles and one rendered picture down to two hashes and a count. The
 * outcomes are compared as wholes, so a particle out of order fails as surely as a wrong pixel.
 */
#include "platform/display/stage.hpp"
#include "platform/physics/liquidPicture.hpp"
#include "platform/physics/liquidScene.hpp"

#include <gmock/gmock.h>

#include <bit>

namespace quibra::liquidScene {
namespace {

struct Outcome {
    std::uint64_t particles = 0; // a hash of every particle's place and speed, in their order
    std::uint64_t pixels = 0;    // of the liquid's picture
    int count = 0;

    bool operator==(const Outcome&) const = default;
};

class Hash {
public:
    // Multiplying after the xor makes the value depend on the order, so the same particles in
    // another order hash differently. The product wraps at 64 bits.
    void add(std::uint64_t bits) { value_ = (value_ ^ bits) * 0x100000001B3; }
    // Takes the bits, not the value: even 0.0 and -0.0 count as different.
    void add(double number) { add(std::bit_cast<std::uint64_t>(number)); }
    std::uint64_t value() const { return value_; }

private:
    std::uint64_t value_ = 0xCBF29CE484222325;
};

enum class Flow { Pour, Drain };

// Enough particles for several bands of work, in a tank that they fill to about four fifths.
constexpr int particles = 6'000;
constexpr int steps = 300;

Outcome runWith(int threads, std::uint64_t seed, Flow flow) {
    Scene scene(0.004, seed, threads);
    // The area follows the particle count: the factor is sqrt(0.3), about 0.548, which gives a
    // tank of about 548 by 411.
    const Tank tank(scene, {512, 384}, Size{1000, 750} * std::sqrt(particles / 20'000.0));
    const Pipe pipe(tank);
    tank.pour(particles);
    const Box drain = Box::around(tank.box.at({0.7, 0.9}), {20, 20});
    for (int step = 0; step < steps; ++step) {
        if (flow == Flow::Pour && step < 150)
            pipe.carry(10);
        // First at step 52, then at every fourth step up to 296.
        if (flow == Flow::Drain && step > 50 && step % 4 == 0)
            scene.liquid.destroyInBox(drain);
        scene.run(1);
    }
    Outcome outcome{.count = scene.liquid.count()};
    Hash particleHash;
    for (const Particle& particle : scene.liquid.particles()) {
        for (const double number :
             {particle.position.x, particle.position.y, particle.velocity.x, particle.velocity.y})
            particleHash.add(number);
    }
    outcome.particles = particleHash.value();

    Graveyard graveyard;
    Stage stage({1024, 768}, graveyard);
    auto& picture = stage.root().add<LiquidPicture>(scene.world, "DUV/quibraEngine/drop1.png", 0.6);
    picture.setView({100, 80}, 0.8);
    Bitmap bitmap;
    stage.render(bitmap, 1);
    Hash pixelHash;
    for (const std::uint32_t pixel : bitmap.pixels)
        pixelHash.add(std::uint64_t{pixel});
    outcome.pixels = pixelHash.value();
    return outcome;
}

TEST(Liquid, MovesAndDrawsTheSameWithAnyNumberOfThreads) {
    for (const Flow flow : {Flow::Pour, Flow::Drain}) {
        for (const std::uint64_t seed : {1, 2}) {
            const Outcome alone = runWith(1, seed, flow);
            EXPECT_GT(alone.count, particles / 2);
            for (const int threads : {3, 8})
                EXPECT_EQ(runWith(threads, seed, flow), alone)
                    << threads << " threads, seed " << seed << ", flow " << int(flow);
        }
    }
    // Were the hashes blind to the particles, the equalities above would hold for nothing.
    EXPECT_NE(runWith(1, 1, Flow::Pour), runWith(1, 2, Flow::Pour));
}

} // namespace
} // namespace quibra::liquidScene
