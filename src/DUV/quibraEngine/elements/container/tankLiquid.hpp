// The liquid in one container and the walls that hold it. Amounts below zero are grey particles of
// the negative system.
#pragma once

#include "DUV/quibraEngine/elements/container/tankShape.hpp"
#include "platform/physics/body.hpp"

namespace quibra {

class Container;
class FluidInfra;
class ParticleSystem;
class Random;

class TankLiquid {
public:
    TankLiquid(Container& container, FluidInfra& fluidInfra, Random& random);

    const TankShape& shape() const { return shape_; }
    void makeFrame(const TankShape& shape);
    // Greater for walls put up later.
    std::uint64_t frameNumber() const { return frame_.empty() ? 0 : frame_.front().number(); }
    void removeFrame() { frame_.clear(); }

    // The liquid that a run starts with, strewn over the lower half, or higher where it would lie
    // too tight in that.
    void pour(double amount);
    // Stops what is about to leap out while that settles.
    void restrain(double amount);

    // The positive particles, less the negative ones.
    int balance() const;
    // Liquid is at the rim, or there is more of it than can lie below that.
    bool overflows() const;
    // How many more particles can lie below the rim; fewer than none when they are packed tighter
    // than liquid at rest.
    double room() const;

    // Makes the liquid show a stock, of which some particles are still on their way in pipes.
    void correct(double stock, int onTheWay);
    // Loses at once what an open tank has no room for.
    void spill();
    // Creates positive particles near the floor, or for a negative count takes them from there.
    void adjust(double count);

private:
    enum class Sign { Positive, Negative };
    static Sign signOf(double amount) { return amount < 0 ? Sign::Negative : Sign::Positive; }

    ParticleSystem& system(Sign sign) const;
    // The region is given in shares of the tank's width and height.
    void strew(Sign sign, double count, const Box& region);
    void adjust(Sign sign, double count);
    void drain(Sign sign, double count);
    // Of the particles at these places, those that come first in the order of their turns go first.
    template <class Turn>
    void drain(Sign sign, double count, std::vector<Point> places, Turn turn);

    Container& container_;
    FluidInfra& fluidInfra_;
    Random& random_;
    TankShape shape_;
    std::vector<Body> frame_;
};

} // namespace quibra
