#include "DUV/quibraEngine/elements/container/tankLiquid.hpp"

#include "DUV/quibraEngine/elements/container/container.hpp"
#include "DUV/quibraEngine/fluidInfra.hpp"
#include "platform/core/numbers.hpp"
#include "platform/core/random.hpp"

#include <numeric>

namespace quibra {
namespace {

constexpr Color negativeColor = Color::hex(0x9E9E9E).withAlpha(liquidAlpha);

// In shares of the tank's width and height.
constexpr Box pouringRegion{0.05, 0.45, 0.85, 0.95};
// More than the region holds this much tighter than at rest is strewn as wide as the second region,
// and as high as it then lies that tight. Packed any tighter, a big tank's liquid would take
// seconds to swell to its level, and strewn looser it would fall and be crushed.
constexpr double pouredPacking = 1.5;
constexpr Box floodRegion{0.05, 0.05, 0.95, 0.95};
constexpr Box floorRegion{0.08, 0.84, 0.92, 0.92};
constexpr Box restraintRegion{0, -0.1, 1, 0.2};

// As a share of the capacity, which is an estimate.
constexpr double surelyTooFull = 1.15;

Box partOf(const Box& box, const Box& shares) {
    const Point from = box.at({shares.left, shares.top});
    const Point to = box.at({shares.right, shares.bottom});
    return {from.x, from.y, to.x, to.y};
}

// The y of the pool's surface: the middle of the lowest level band that is less than half full.
double surfaceOf(const std::vector<Point>& places, const TankShape& shape, double radius) {
    constexpr std::size_t bandSlices = 6;
    const double slice = radius / 2;
    const Box box = shape.countBox();
    // A pool of so many particles can be no deeper than this, nor than the box in which they lie.
    // A tank lower than its floor is thick has a box turned inside out, which holds none, and the
    // levels must still reach a band above the floor's.
    const double deepest = std::min(static_cast<double>(bandSlices * (places.size() + 3)),
                                    std::max(box.height(), 0.0) / slice + 2 * bandSlices + 2);
    const double bottom = box.bottom;
    std::vector<int> below(static_cast<std::size_t>(deepest));
    for (const Point place : places) {
        if (const double height = (bottom - place.y) / slice + 1; height < below.size())
            ++below[static_cast<std::size_t>(height)];
    }
    std::partial_sum(below.begin(), below.end(), below.begin());

    const double half =
        std::max(shape.capacity() / shape.box.height() * bandSlices * slice / 2, 1.0);
    // The layer on the floor always counts as pool, so that it is the last to go.
    std::size_t foot = bandSlices;
    while (below[foot + bandSlices] - below[foot] >= half)
        ++foot;
    return bottom - slice * (static_cast<double>(foot) + bandSlices / 2.0);
}

} // namespace

TankLiquid::TankLiquid(Container& container, FluidInfra& fluidInfra, Random& random)
    : container_(container), fluidInfra_(fluidInfra), random_(random) {}

void TankLiquid::makeFrame(const TankShape& shape) {
    shape_ = shape;
    removeFrame();
    PhysicsWorld& world = fluidInfra_.world();
    for (const TurnedBox& wall : shape.walls())
        frame_.emplace_back(world, BodyParams{.shape = wall});
    for (const TurnedBox& bevel : shape.bevels())
        frame_.emplace_back(world, BodyParams{.shape = bevel});
}

void TankLiquid::pour(double amount) {
    // The share of the tank that it fills at rest.
    const double share = std::abs(amount) * particleArea(shape_.particleRadius) /
                         (shape_.box.width() * shape_.box.height());
    Box region = pouringRegion;
    if (share > pouredPacking * pouringRegion.width() * pouringRegion.height()) {
        region = floodRegion;
        region.top =
            std::max(region.bottom - share / pouredPacking / region.width(), floodRegion.top);
    }
    strew(signOf(amount), std::abs(amount), region);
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

double TankLiquid::room() const {
    return std::ceil(shape_.capacity()) - balance();
}

void TankLiquid::correct(double stock, int onTheWay) {
    const bool isNegative = stock < 0;
    system(isNegative ? Sign::Positive : Sign::Negative).destroyInBox(shape_.countBox());
    const double missing = roundHalfUp(stock - (balance() + onTheWay));
    adjust(signOf(stock), isNegative ? -missing : missing);
}

// The correction made the newest particles at the floor, where they lie packed tighter than liquid
// at rest, and there they go first. Taken from the surface, they would leave a packed pool under a
// sunken level.
void TankLiquid::spill() {
    drain(Sign::Positive, -room(), system(Sign::Positive).queryBox(shape_.countBox()),
          [](Point at) { return -at.y; });
}

void TankLiquid::adjust(double count) {
    adjust(Sign::Positive, count);
}

ParticleSystem& TankLiquid::system(Sign sign) const {
    return sign == Sign::Positive ? fluidInfra_.particleSystem()
                                  : fluidInfra_.negativeParticleSystem();
}

void TankLiquid::strew(Sign sign, double count, const Box& region) {
    // A tank lower or narrower than its walls are thick has no inside: its number alone shows its
    // stock, which would otherwise be poured out anew at every count.
    if (const Box inside = shape_.countBox(); !(inside.width() > 0 && inside.height() > 0))
        return;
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

// The surface goes first, so that the level sinks with no hollow under it. A stream that is falling
// in stays whole for as long as there is a pool.
void TankLiquid::drain(Sign sign, double count) {
    std::vector<Point> places = system(sign).queryBox(shape_.countBox());
    const double surface = surfaceOf(places, shape_, system(sign).radius());
    drain(sign, count, std::move(places),
          [surface](Point at) { return std::pair(at.y < surface, std::abs(at.y - surface)); });
}

template <class Turn>
void TankLiquid::drain(Sign sign, double count, std::vector<Point> places, Turn turn) {
    if (count <= 0)
        return;
    ParticleSystem& liquid = system(sign);
    const auto last = places.begin() + std::lround(std::min<double>(count, places.size()));
    // Of a few taken from many, a heap rarely changes, so its test is easily foretold, which that
    // of a partition is not.
    if (last - places.begin() < std::ssize(places) / 16)
        std::ranges::partial_sort(places, last, {}, turn);
    else
        std::ranges::nth_element(places, last, {}, turn);
    int destroyed = 0;
    for (auto place = places.begin(); place != last && destroyed < count; ++place)
        destroyed += liquid.destroyInCircle(*place, 0);
    // Particles that lay on the very same spot went together.
    strew(sign, destroyed - count, floorRegion);
}

} // namespace quibra
