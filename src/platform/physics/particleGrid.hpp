// Keeps particles in one array, sorted by the cell of an unbounded square grid in which they lie,
// row by row. Neighbours are then close in memory, and a region is found by binary search within
// each of its rows, which an index of where the rows begin leads to straight away.
#pragma once

#include "platform/core/freshMemory.hpp"
#include "platform/core/workerPool.hpp"
#include "platform/physics/particle.hpp"

#include <algorithm>
#include <limits>
#include <span>
#include <vector>

namespace quibra {

// Two places in the array of particles.
struct ParticlePair {
    std::uint32_t first;
    std::uint32_t second;
};

class ParticleGrid {
public:
    explicit ParticleGrid(double cellSize) : cellSize_(cellSize) {}

    // Destroyed ones included. Whoever moves a particle must sort before the next search.
    std::span<Particle> particles() { return particles_; }
    std::span<const Particle> particles() const { return particles_; }
    int livingCount() const { return static_cast<int>(particles_.size() - destroyedCount_); }
    // Those added since the last sort, which every search has to look at.
    std::size_t unsortedCount() const { return particles_.size() - keys_.size(); }
    bool isTidy() const { return unsortedCount() == 0 && destroyedCount_ == 0; }
    // Holds every sorted particle.
    const Box& bounds() const { return bounds_; }

    void add(const Particle& particle) { particles_.push_back(particle); }
    // Room for that many more in one go, whose fresh memory the workers take.
    void makeRoomFor(std::size_t count, WorkerPool& workers) {
        reserveOnWorkers(particles_, particles_.size() + count, workers);
    }
    void destroy(std::size_t index);
    void clear();
    // Also drops the destroyed. Particles of one cell keep their order.
    void sort();
    // The same, with the workers' help.
    void sort(WorkerPool& workers);

    // Calls `visit` with the index of each living particle in the box.
    template <class Visit>
    void forEachIn(const Box& box, Visit&& visit) const {
        forEachIn(box, visit, [&](Run within) {
            for (std::size_t index = within.begin; index < within.end; ++index)
                visit(index);
        });
    }
    // The number of living particles in the box.
    std::size_t countIn(const Box& box) const;

    // Finds at once which of many boxes hold each particle.
    class BoxSearch;

    // The pairs less than a cell apart, in a tidy grid; valid until the next call. Where particles
    // are crammed it is an even sample of them, so that the work per particle is bounded.
    std::span<const ParticlePair> findPairs();
    // Those of them whose first particle lies between the two places, by first particle, at the
    // start of the vector, which keeps its size from one call to the next if it can; returns how
    // many. The second particle lies in the same row of cells as the first, or in the next.
    std::size_t findPairs(std::size_t begin, std::size_t end,
                          std::vector<ParticlePair>& pairs) const;

    // Where bands of whole rows of cells begin, each of at least `least` particles but the last,
    // and then where the last ends: in a tidy grid.
    std::vector<std::size_t> bandStarts(std::size_t least) const;

private:
    // Numbers the cells within the bounds, row by row.
    using Key = std::uint64_t;

    struct Run {
        std::size_t begin;
        std::size_t end;
    };
    struct Entry {
        Key key;
        std::uint32_t index;
    };
    // The first particle of a row of cells that holds some.
    struct Row {
        Key number;
        std::size_t begin;
    };
    // Those of a box, by their rows and columns; none if the top comes after the bottom.
    struct Cells {
        Key top;
        Key bottom;
        Key left;
        Key right;
    };

    Key keyAt(Point position) const;
    void measureBounds(WorkerPool& workers);
    // The entries of the particles added since the last sort come last.
    void sortEntries(std::size_t added, WorkerPool& workers);
    bool sortNearlySorted(std::size_t count, WorkerPool& workers);
    void radixSortEntries(WorkerPool& workers);
    void findRows();
    Cells cellsOf(const Box& box) const;
    // The row of the particle at that place, or the last.
    std::size_t rowHolding(std::size_t place) const;
    // The first row that may hold cells of the box.
    std::size_t firstRowOf(const Cells& cells) const;
    // The particles of that row that lie in the box's cells.
    Run runIn(std::size_t row, const Cells& cells) const;

    // The same, but for the runs of particles that are all living and lie within the box, which
    // are handed to `visitWithin` whole, in their place among the others. The keys of sorted
    // particles grow with their places, so a particle in a cell of the box's that is neither in
    // its first nor in its last row or column lies within the box, however it rounds.
    template <class Visit, class VisitWithin>
    void forEachIn(const Box& box, Visit& visit, VisitWithin&& visitWithin) const {
        if (const Cells cells = cellsOf(box); cells.top <= cells.bottom) {
            // The last row is only where the others end.
            for (std::size_t row = firstRowOf(cells);
                 row + 1 < rows_.size() && rows_[row].number <= cells.bottom; ++row) {
                const Run run = runIn(row, cells);
                const Key number = rows_[row].number;
                if (destroyedCount_ > 0 || number == cells.top || number == cells.bottom ||
                    cells.right < cells.left + 2) {
                    visitIn(box, run, visit);
                    continue;
                }
                const Key start = number * rowLength_;
                const auto first = keys_.begin() + std::ptrdiff_t(run.begin);
                const auto last = keys_.begin() + std::ptrdiff_t(run.end);
                const auto inner = std::upper_bound(first, last, start + cells.left);
                const auto outer = std::lower_bound(inner, last, start + cells.right);
                const auto placeOf = [&](auto key) { return std::size_t(key - keys_.begin()); };
                visitIn(box, Run{run.begin, placeOf(inner)}, visit);
                visitWithin(Run{placeOf(inner), placeOf(outer)});
                visitIn(box, Run{placeOf(outer), run.end}, visit);
            }
        }
        visitIn(box, Run{keys_.size(), particles_.size()}, visit);
    }

    template <class Visit>
    void visitIn(const Box& box, Run run, Visit& visit) const {
        for (std::size_t index = run.begin; index < run.end; ++index) {
            if (box.contains(particles_[index].position) && !particles_[index].destroyed)
                visit(index);
        }
    }

    double cellSize_;
    std::vector<Particle> particles_;
    std::vector<Key> keys_;
    std::size_t destroyedCount_ = 0;
    Box bounds_;
    Key rowLength_ = 1;
    // Of the sorted particles, and then one past the last.
    std::vector<Row> rows_{{std::numeric_limits<Key>::max(), 0}};

    // Scratch memory, kept to spare the allocations.
    std::vector<Entry> entries_;
    std::vector<Entry> spareEntries_;
    std::vector<Particle> spareParticles_;
    std::vector<ParticlePair> pairs_;
};

// Finds which of many boxes hold each particle, particle by particle: the same as forEachIn
// finds for each box, at the cost of a look at the boxes over the particle's column. Valid
// until the grid is sorted again.
class ParticleGrid::BoxSearch {
public:
    BoxSearch(const ParticleGrid& grid, std::span<const Box> boxes);

    // Calls visit(index, box) for each living particle between the two places and each box
    // that holds it, by particle and then in the order of the boxes. Should `visit` move the
    // particle, the boxes after are tried at its new place.
    template <class Visit>
    void forEachBetween(std::size_t begin, std::size_t end, Visit&& visit) const;

private:
    const ParticleGrid& grid_;
    std::span<const Box> boxes_;
    std::vector<Cells> cells_;
    // Where the stretches of columns begin, and which boxes cover each, in their order.
    std::vector<Key> columns_;
    std::vector<std::size_t> firstBoxes_;
    std::vector<std::uint32_t> boxesOver_;
};

template <class Visit>
void ParticleGrid::BoxSearch::forEachBetween(std::size_t begin, std::size_t end,
                                             Visit&& visit) const {
    const std::span<const Particle> particles = grid_.particles_;
    const auto tryBox = [&](std::size_t index, std::uint32_t box) {
        if (boxes_[box].contains(particles[index].position) && !particles[index].destroyed)
            visit(index, std::size_t(box));
    };
    const std::vector<Key>& keys = grid_.keys_;
    const std::vector<Row>& rows = grid_.rows_;
    const std::size_t sortedEnd = std::min(end, keys.size());
    for (std::size_t row = grid_.rowHolding(begin);
         begin < sortedEnd && rows[row].begin < sortedEnd; ++row) {
        const Key number = rows[row].number;
        const Key start = number * grid_.rowLength_;
        const std::size_t first = std::max(begin, rows[row].begin);
        const std::size_t last = std::min(sortedEnd, rows[row + 1].begin);
        // The columns of a row only grow.
        auto stretch = std::ranges::upper_bound(columns_, keys[first] - start) - 1;
        for (std::size_t index = first; index < last; ++index) {
            const Key column = keys[index] - start;
            while (stretch + 1 != columns_.end() && *(stretch + 1) <= column)
                ++stretch;
            const auto place = std::size_t(stretch - columns_.begin());
            for (std::size_t over = firstBoxes_[place]; over < firstBoxes_[place + 1]; ++over) {
                const std::uint32_t box = boxesOver_[over];
                if (cells_[box].top <= number && number <= cells_[box].bottom)
                    tryBox(index, box);
            }
        }
    }
    // Those not yet sorted may be anywhere.
    for (std::size_t index = std::max(begin, keys.size()); index < end; ++index) {
        for (std::uint32_t box = 0; box < boxes_.size(); ++box)
            tryBox(index, box);
    }
}

} // namespace quibra
