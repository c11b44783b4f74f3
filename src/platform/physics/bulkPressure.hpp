// What keeps a deep pool from being crushed. The pushes between neighbours are bounded, so that
// crammed particles don't boil, and on their own they can neither bear the weight of a tall column
// nor stop a stream that falls into it. This measures the density of the liquid over patches many
// particles wide and pushes it apart where that lies above the density at rest: smooth enough to
// move no single particle much, and as strong as a pool of any depth needs. Deep down, where the
// neighbours can't carry it either, it also gives the liquid the slope of the surface above it, so
// that a big tank levels as quickly as a small one.
//
// Each band of particles sums its own patches, in the particles' order, over the rows of nodes
// that it touches, and the bands' sums are added up in the bands' order; a column's depths are
// found from the top down, a column at a time; after that each particle reads them and writes only
// its own push. None of it depends on the number of threads.
#pragma once

#include "platform/physics/bands.hpp"
#include "platform/physics/particle.hpp"
#include "platform/physics/shift.hpp"

#include <span>
#include <vector>

namespace quibra {

class BulkPressure {
public:
    explicit BulkPressure(double radius);

    // Once a step, before the substeps: where the particles begin it.
    void place(std::span<const Particle> particles, const Box& bounds, WorkerPool& workers);
    // Measures the density where the shifts take the particles. The shifts count from where the
    // particles began the step.
    void measure(std::span<const Shift> shifts, const Bands& bands, WorkerPool& workers);
    // Pushes the ends of the particles from begin to end that lie where the density is too high,
    // and of deep liquid under a surface that slopes, as far as the fall of one substep would
    // carry them down that slope. Each particle's push is its own, so the bands may take turns
    // in any order.
    void relieve(std::span<Shift> ends, float fall, std::size_t begin, std::size_t end);

    // By particle, what the last relief added to its end.
    std::span<const Shift> pushes() const { return pushes_; }

private:
    // A place in the patches, with the share of the way to the next patch across and down.
    struct Spot {
        std::size_t node;
        float across;
        float down;
    };

    struct Node {
        float excess; // over the density at rest, as a share of it
        float depth;  // in patches
    };

    // The densities that one band's particles give the rows of nodes from the first to the last.
    struct Part {
        std::size_t firstRow = 0;
        std::size_t lastRow = 0;
        std::vector<float> densities; // by node, from the first row's first one
    };

    Spot spotOf(std::size_t particle, Shift shift) const;
    void measurePart(std::span<const Shift> shifts, std::size_t begin, std::size_t end, Part& part);
    void addUpRow(std::size_t row);
    void measureColumn(std::size_t column);

    double radius_;
    float patchSize_ = 1;     // points
    float nodeShare_ = 0;     // of the density at rest, that one particle on a node gives it
    std::size_t columns_ = 0; // of nodes
    std::size_t rows_ = 0;
    std::vector<Shift> places_;    // by particle, in patches from the corner of the nodes
    std::vector<float> yields_;    // by particle, the share of the push that it takes
    std::vector<Spot> spots_;      // by particle
    std::vector<Shift> pushes_;    // by particle
    std::vector<Part> parts_;      // by band
    std::vector<float> densities_; // by node, in particles
    std::vector<Node> nodes_;
};

} // namespace quibra
