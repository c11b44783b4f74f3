#include "DUV/quibraEngine/elements/container/tankLiquid.hpp"

#include "DUV/quibraEngine/elements/container/container.hpp"
#include "DUV/quibraEngine/fluidInfra.hpp"
#include "platform/core/numbers.hpp"
#include "platform/core/random.hpp"

namespace quibra {
namespace {

constexpr Color negativeColor = Color::hex(0x9E9E9E).withAlpha(liquidAlpha);

// In shares of the tank's width and height.
constexpr Box pouringRegion{0.05, 0.45, 0.85, 0.95};
constexpr Box floorRegion{0.08, 0.84, 0.92, 0.92};
constexpr Box restraintRegion{0, -0.1, 1, 0.2};

// Above the bottom of the tank, in particle radii.
constexpr double drainHeight = 5;

// As a share of the capacity, which is an estimate.
constexpr double surelyTooFull = 1.15;

Box partOf(const Box& box, const Box& shares) {
    const Point from = box.at({shares.left, shares.top});
    const Point to = box.at({shares.right, shares.bottom});
    return {from.x, from.y, to.x, to.y};
}

} // namespace

TankLiquid::TankLiquid(Container& container, FluidInfra& fluidInfra, Random& random)
    : container_(container), fluidInfra_(fluidInfra), random_(random) {}

void TankLiquid::makeFrame(const TankShape& shape) {
    shape_ = shape;
    removeFrame();
    PhysicsWorld& world = fluidInfra_.world();
    for (const TurnedBox& wall : shape.walls())
        frame_.emplace_back(world, BodyParams{.shape = wall, .element = Handle(container_)});
    for (const TurnedBox& bevel : shape.bevels())
        frame_.emplace_back(world, BodyParams{.shape = bevel});
}

void TankLiquid::pour(double amount) {
    strew(signOf(amount), std::abs(amount), pouringRegion);
}

void TankLiquid::restrain(double amount) {
    system(signOf(amount)).setVelocityInBox(partOf(shape_.box, restraintRegion), {});
}

int TankLiquid::balance() const {
    const Box box = shape_.countBox();
    return system(Sign::Positive).countInBox(box) - system(Sign::Negative).countInBox(box);
}

// A flood comes in faster than the level can rise, and a short run would be over before it is up.
bool TankLiquid::overflows() const {
    return system(Sign::Positive).countInBox(shape_.rimBand()) > 0 ||
           balance() > surelyTooFull * shape_.capacity();
}

void TankLiquid::correct(double stock, int onTheWay) {
    const bool isNegative = stock < 0;
    system(isNegative ? Sign::Positive : Sign::Negative).destroyInBox(shape_.countBox());
    const double missing = roundHalfUp(stock - (balance() + onTheWay));
    adjust(signOf(stock), isNegative ? -missing : missing);
}

void TankLiquid::spill() {
    adjust(std::min(std::ceil(shape_.capacity()) - balance(), 0.0));
}

void TankLiquid::adjust(double count) {
    adjust(Sign::Positive, count);
}

ParticleSystem& TankLiquid::system(Sign sign) const {
    return sign == Sign::Positive ? fluidInfra_.particleSystem()
                                  : fluidInfra_.negativeParticleSystem();
}

void TankLiquid::strew(Sign sign, double count, const Box& region) {
    const Box box = partOf(shape_.box, region);
    const Color color =
        sign == Sign::Positive ? container_.liquidColor().withAlpha(liquidAlpha) : negativeColor;
    system(sign).createMany(count, [&] {
        return ParticleParams{.position = shape_.admitted(box.at({random_.unit(), random_.unit()})),
                              .color = color,
                              .kind = ParticleKind::Viscous};
    });
}

void TankLiquid::adjust(Sign sign, double count) {
    if (count > 0)
        strew(sign, count, floorRegion);
    else if (count < 0)
        drain(sign, -count);
}

// Those near the bottom go first, so that the level sinks evenly and a stream that is falling in
// stays whole. The very lowest would leave gaps that show against the floor.
void TankLiquid::drain(Sign sign, double count) {
    ParticleSystem& liquid = system(sign);
    std::vector<Point> places = liquid.queryBox(shape_.countBox());
    // Those that lie level must not go from one side first.
    for (std::size_t left = places.size(); left > 1; --left)
        std::swap(places[left - 1], places[random_.index(left)]);
    const auto last = places.begin() + std::lround(std::min<double>(count, places.size()));
    const double level = shape_.box.bottom - drainHeight * liquid.radius();
    std::ranges::nth_element(places, last, {},
                             [level](Point at) { return std::abs(at.y - level); });
    int destroyed = 0;
    for (auto place = places.begin(); place != last && destroyed < count; ++place)
        destroyed += liquid.destroyInCircle(*place, 0);
    // Particles that lay on the very same spot went together.
    strew(sign, destroyed - count, floorRegion);
}

} // namespace quibra
