#include "platform/physics/particleGrid.hpp"

#include <algorithm>
#include <array>
#include <atomic>
#include <iterator>
#include <limits>
#include <numeric>
#include <utility>

namespace quibra {
namespace {

// Farther cells share the last number, which costs time there but loses nothing.
constexpr double lastCell = 1 << 30;
// Liquid at rest gives a particle about 17 candidates.
constexpr std::size_t candidateLimit = 32;
// Among more than these a smaller sample will do, since the pressure is at its limit anyway. So
// that it stays there, the particle is also paired with itself: that crowds it and pushes nothing.
constexpr std::size_t throng = 3 * candidateLimit;
constexpr std::size_t throngSample = 12;

// The sort's work is cut into stretches of these, whatever the number of threads.
constexpr std::size_t particlesPerStretch = 4096;

// The order of the entries of a sort.
constexpr auto bySortedKey = [](const auto& one, const auto& other) { return one.key < other.key; };

} // namespace

void ParticleGrid::destroy(std::size_t index) {
    particles_[index].destroyed = true;
    ++destroyedCount_;
}

void ParticleGrid::clear() {
    *this = ParticleGrid(cellSize_);
}

ParticleGrid::Key ParticleGrid::keyAt(Point position) const {
    const auto cell = [perCell = 1 / cellSize_](double place, double low, double high) {
        const double offset = std::min(std::max(place, low), high) - low;
        return static_cast<Key>(static_cast<std::int32_t>(std::min(offset * perCell, lastCell)));
    };
    return cell(position.y, bounds_.top, bounds_.bottom) * rowLength_ +
           cell(position.x, bounds_.left, bounds_.right);
}

void ParticleGrid::measureBounds(WorkerPool& workers) {
    constexpr double far = std::numeric_limits<double>::max();
    std::vector<Box> stretches((particles_.size() + particlesPerStretch - 1) / particlesPerStretch,
                               Box{far, far, -far, -far});
    workers.forEachStretch(particles_.size(), particlesPerStretch,
                           [&](std::size_t begin, std::size_t end) {
                               Box& bounds = stretches[begin / particlesPerStretch];
                               for (std::size_t i = begin; i < end; ++i) {
                                   const auto [x, y] = particles_[i].position;
                                   bounds = bounds.joined({x, y, x, y});
                               }
                           });
    Box bounds{far, far, -far, -far};
    for (const Box& stretch : stretches)
        bounds = bounds.joined(stretch);
    bounds_ = bounds;
    // An empty column ends each row, so that no cell has a neighbour across the row's end.
    rowLength_ = keyAt({bounds.right, bounds.top}) + 2;
}

void ParticleGrid::sort() {
    WorkerPool alone(1);
    sort(alone);
}

void ParticleGrid::sort(WorkerPool& workers) {
    if (livingCount() == 0) {
        particles_.clear();
        keys_.clear();
        findRows();
        destroyedCount_ = 0;
        return;
    }
    measureBounds(workers);
    // Each stretch of particles writes the entries of its living ones, from where those of the
    // stretches before it end.
    const std::size_t stretches =
        (particles_.size() + particlesPerStretch - 1) / particlesPerStretch;
    std::vector<std::size_t> firstEntries(stretches + 1, 0);
    for (std::size_t stretch = 0; stretch < stretches; ++stretch) {
        const std::size_t begin = stretch * particlesPerStretch;
        const std::size_t end = std::min(particles_.size(), begin + particlesPerStretch);
        firstEntries[stretch + 1] = firstEntries[stretch] + (end - begin);
    }
    if (destroyedCount_ > 0) {
        workers.forEach(stretches, [&](std::size_t stretch) {
            const std::size_t begin = stretch * particlesPerStretch;
            const std::size_t end = std::min(particles_.size(), begin + particlesPerStretch);
            firstEntries[stretch + 1] = std::size_t(
                std::count_if(particles_.begin() + std::ptrdiff_t(begin),
                              particles_.begin() + std::ptrdiff_t(end),
                              [](const Particle& particle) { return !particle.destroyed; }));
        });
        std::partial_sum(firstEntries.begin(), firstEntries.end(), firstEntries.begin());
    }
    const std::size_t sortedBefore = keys_.size();
    // The workers take the fresh memory of these, such as after a pour.
    const auto living = std::size_t(livingCount());
    reserveAnewOnWorkers(entries_, living, workers);
    reserveAnewOnWorkers(spareEntries_, living, workers);
    reserveAnewOnWorkers(keys_, living, workers);
    reserveAnewOnWorkers(spareParticles_, living, workers);
    entries_.resize(living);
    workers.forEachStretch(
        particles_.size(), particlesPerStretch, [&](std::size_t begin, std::size_t end) {
            auto entry =
                entries_.begin() + std::ptrdiff_t(firstEntries[begin / particlesPerStretch]);
            for (auto index = std::uint32_t(begin); index < end; ++index) {
                if (!particles_[index].destroyed)
                    *entry++ = {keyAt(particles_[index].position), index};
            }
        });
    const auto added =
        std::size_t(std::count_if(entries_.begin(), entries_.end(),
                                  [&](const Entry& entry) { return entry.index >= sortedBefore; }));
    sortEntries(added, workers);

    keys_.resize(entries_.size());
    spareParticles_.resize(entries_.size());
    workers.forEachStretch(entries_.size(), particlesPerStretch,
                           [&](std::size_t begin, std::size_t end) {
                               for (std::size_t place = begin; place < end; ++place) {
                                   keys_[place] = entries_[place].key;
                                   spareParticles_[place] = particles_[entries_[place].index];
                               }
                           });
    particles_.swap(spareParticles_);
    destroyedCount_ = 0;
    findRows();
}

// From one step to the next few particles change their cell, so most of the time the entries of
// those that were sorted need only a few short moves, which an insertion sort makes; those added
// since are sorted apart and merged in after them. Should the moves be many, or the added most of
// the particles, as after a tank's pour, a radix sort does the rest. Each keeps the order of equal
// keys, so whichever way is taken, the result is the same.
void ParticleGrid::sortEntries(std::size_t added, WorkerPool& workers) {
    if (added > entries_.size() / 2 || !sortNearlySorted(entries_.size() - added, workers)) {
        radixSortEntries(workers);
        return;
    }
    if (added == 0)
        return;
    const auto middle = entries_.end() - static_cast<std::ptrdiff_t>(added);
    std::stable_sort(middle, entries_.end(), bySortedKey);
    spareEntries_.resize(entries_.size());
    std::merge(entries_.begin(), middle, middle, entries_.end(), spareEntries_.begin(),
               bySortedKey);
    entries_.swap(spareEntries_);
}

// Each stretch of the first entries is sorted on its own, and then neighbouring stretches are
// merged, round by round, where they overlap: particles that moved across the end of a stretch.
// Tells whether each stretch took fewer moves than twice its entries; where one took more, the
// order of equal keys is still as it was, so another stable sort can do the rest.
bool ParticleGrid::sortNearlySorted(std::size_t count, WorkerPool& workers) {
    const auto begin = entries_.begin();
    std::atomic<bool> isTooMuch = false;
    workers.forEachStretch(count, particlesPerStretch, [&](std::size_t first, std::size_t end) {
        std::size_t movesLeft = 2 * (end - first);
        const auto from = begin + std::ptrdiff_t(first);
        for (auto sorted = from; sorted != begin + std::ptrdiff_t(end); ++sorted) {
            const Entry entry = *sorted;
            auto place = sorted;
            for (; place != from && std::prev(place)->key > entry.key && movesLeft > 0;
                 --place, --movesLeft)
                *place = *std::prev(place);
            *place = entry;
            if (movesLeft == 0) {
                isTooMuch = true;
                return;
            }
        }
    });
    if (isTooMuch)
        return false;
    for (std::size_t width = particlesPerStretch; width < count; width *= 2) {
        workers.forEachStretch(count, 2 * width, [&](std::size_t first, std::size_t end) {
            if (first + width >= end)
                return;
            const auto middle = begin + std::ptrdiff_t(first + width);
            // Those of the first half up to the second's least, and those of the second from the
            // first's greatest on, are in their places already.
            const auto from =
                std::upper_bound(begin + std::ptrdiff_t(first), middle, *middle, bySortedKey);
            const auto to = std::lower_bound(middle, begin + std::ptrdiff_t(end),
                                             *std::prev(middle), bySortedKey);
            std::inplace_merge(from, middle, to, bySortedKey);
        });
    }
    return true;
}

// Takes linear time, and is stable. In each round, every stretch of entries counts its digits and
// then moves its entries to the places that the stretches before it leave free, so that the order
// is the same with any number of workers.
void ParticleGrid::radixSortEntries(WorkerPool& workers) {
    constexpr int digitBits = 8;
    constexpr std::size_t digits = 1 << digitBits;
    constexpr Key digitMask = digits - 1;
    const Key lastKey = keyAt({bounds_.right, bounds_.bottom});
    spareEntries_.resize(entries_.size());
    const std::size_t stretches = (entries_.size() + particlesPerStretch - 1) / particlesPerStretch;
    // By stretch, the count of each digit and then where the next entry with it goes.
    std::vector<std::array<std::uint32_t, digits>> places(stretches);
    for (int shift = 0; shift < 64 && lastKey >> shift != 0; shift += digitBits) {
        const auto digitOf = [&](const Entry& entry) { return entry.key >> shift & digitMask; };
        workers.forEachStretch(entries_.size(), particlesPerStretch,
                               [&](std::size_t begin, std::size_t end) {
                                   auto& counts = places[begin / particlesPerStretch];
                                   counts.fill(0);
                                   for (std::size_t i = begin; i < end; ++i)
                                       ++counts[digitOf(entries_[i])];
                               });
        std::uint32_t place = 0;
        for (std::size_t digit = 0; digit < digits; ++digit) {
            for (auto& stretch : places)
                place += std::exchange(stretch[digit], place);
        }
        workers.forEachStretch(entries_.size(), particlesPerStretch,
                               [&](std::size_t begin, std::size_t end) {
                                   auto& next = places[begin / particlesPerStretch];
                                   for (std::size_t i = begin; i < end; ++i)
                                       spareEntries_[next[digitOf(entries_[i])]++] = entries_[i];
                               });
        entries_.swap(spareEntries_);
    }
}

void ParticleGrid::findRows() {
    rows_.clear();
    for (std::size_t place = 0; place < keys_.size();) {
        const Key number = keys_[place] / rowLength_;
        rows_.push_back({number, place});
        const Key nextRow = (number + 1) * rowLength_;
        while (place < keys_.size() && keys_[place] < nextRow)
            ++place;
    }
    rows_.push_back({std::numeric_limits<Key>::max(), keys_.size()});
}

std::size_t ParticleGrid::countIn(const Box& box) const {
    std::size_t found = 0;
    const auto count = [&](std::size_t) { ++found; };
    forEachIn(box, count, [&](Run within) { found += within.end - within.begin; });
    return found;
}

ParticleGrid::Cells ParticleGrid::cellsOf(const Box& box) const {
    if (!box.intersects(bounds_))
        return {1, 0, 0, 0};
    const Key first = keyAt({box.left, box.top});
    const Key last = keyAt({box.right, box.bottom});
    return {first / rowLength_, last / rowLength_, first % rowLength_, last % rowLength_};
}

std::size_t ParticleGrid::rowHolding(std::size_t place) const {
    return std::size_t(std::ranges::upper_bound(rows_, place, {}, &Row::begin) - rows_.begin()) - 1;
}

std::size_t ParticleGrid::firstRowOf(const Cells& cells) const {
    return std::size_t(std::ranges::lower_bound(rows_, cells.top, {}, &Row::number) -
                       rows_.begin());
}

ParticleGrid::Run ParticleGrid::runIn(std::size_t row, const Cells& cells) const {
    const auto first = keys_.begin() + std::ptrdiff_t(rows_[row].begin);
    const auto last = keys_.begin() + std::ptrdiff_t(rows_[row + 1].begin);
    const Key start = rows_[row].number * rowLength_;
    const auto from = std::lower_bound(first, last, start + cells.left);
    const auto to = std::upper_bound(from, last, start + cells.right);
    return {std::size_t(from - keys_.begin()), std::size_t(to - keys_.begin())};
}

ParticleGrid::BoxSearch::BoxSearch(const ParticleGrid& grid, std::span<const Box> boxes)
    : grid_(grid), boxes_(boxes), columns_{0} {
    cells_.reserve(boxes.size());
    for (const Box& box : boxes) {
        cells_.push_back(grid.cellsOf(box));
        if (cells_.back().top <= cells_.back().bottom) {
            columns_.push_back(cells_.back().left);
            columns_.push_back(cells_.back().right + 1);
        }
    }
    std::ranges::sort(columns_);
    columns_.erase(std::unique(columns_.begin(), columns_.end()), columns_.end());
    // Counted out, each stretch has its boxes in their order.
    firstBoxes_.assign(columns_.size() + 1, 0);
    const auto forEachCover = [&](const auto& cover) {
        for (std::uint32_t box = 0; box < cells_.size(); ++box) {
            const Cells& cells = cells_[box];
            if (cells.top > cells.bottom)
                continue;
            for (auto stretch = std::ranges::lower_bound(columns_, cells.left);
                 stretch != columns_.end() && *stretch <= cells.right; ++stretch)
                cover(std::size_t(stretch - columns_.begin()), box);
        }
    };
    forEachCover([&](std::size_t stretch, std::uint32_t) { ++firstBoxes_[stretch + 1]; });
    std::partial_sum(firstBoxes_.begin(), firstBoxes_.end(), firstBoxes_.begin());
    boxesOver_.resize(firstBoxes_.back());
    std::vector<std::size_t> places(firstBoxes_.begin(), firstBoxes_.end() - 1);
    forEachCover(
        [&](std::size_t stretch, std::uint32_t box) { boxesOver_[places[stretch]++] = box; });
}

std::span<const ParticlePair> ParticleGrid::findPairs() {
    const std::size_t found = findPairs(0, keys_.size(), pairs_);
    return {pairs_.data(), found};
}

std::vector<std::size_t> ParticleGrid::bandStarts(std::size_t least) const {
    std::vector<std::size_t> starts{0};
    for (std::size_t place = least; place < keys_.size(); place += least) {
        // Where the row of the particle before it ends.
        place = std::ranges::lower_bound(rows_, place, {}, &Row::begin)->begin;
        if (place == keys_.size())
            break;
        starts.push_back(place);
    }
    starts.push_back(keys_.size());
    return starts;
}

std::size_t ParticleGrid::findPairs(std::size_t begin, std::size_t end,
                                    std::vector<ParticlePair>& pairs) const {
    const std::size_t count = keys_.size();
    const double reachSquared = cellSize_ * cellSize_;
    const auto advance = [&](std::size_t& cursor, Key key) {
        while (cursor < count && keys_[cursor] < key)
            ++cursor;
    };
    std::size_t found = 0;
    // Each particle looks ahead only: to the end of the next cell, and at the three cells below.
    // The cursors only move on, so they may start where the first particle stands.
    Run beside{begin, begin};
    Run below{begin, begin};
    for (auto index = static_cast<std::uint32_t>(begin); index < end; ++index) {
        beside.begin = index + 1;
        advance(beside.end, keys_[index] + 2);
        advance(below.begin, keys_[index] + rowLength_ - 1);
        advance(below.end, keys_[index] + rowLength_ + 2);
        if (pairs.size() < found + candidateLimit)
            pairs.resize(2 * found + candidateLimit);

        const Point position = particles_[index].position;
        const std::size_t besideCount = beside.end - beside.begin;
        const std::size_t candidates = besideCount + below.end - below.begin;
        const auto consider = [&, into = pairs.data()](std::size_t other) {
            // Written always and kept if near: a branch here could not be predicted.
            const Point offset = particles_[other].position - position;
            into[found] = {index, static_cast<std::uint32_t>(other)};
            found += dot(offset, offset) < reachSquared;
        };
        const auto considerSample = [&](std::size_t size) {
            const std::size_t first = index * 7919 % candidates;
            for (std::size_t sample = 0; sample < size; ++sample) {
                const std::size_t chosen = (first + sample * candidates) / size;
                consider(chosen +
                         (chosen < besideCount ? beside.begin : below.begin - besideCount));
            }
        };
        if (candidates > throng) {
            consider(index);
            considerSample(throngSample);
        } else if (candidates > candidateLimit) {
            considerSample(candidateLimit);
        } else {
            for (const Run run : {beside, below}) {
                for (std::size_t other = run.begin; other < run.end; ++other)
                    consider(other);
            }
        }
    }
    return found;
}

} // namespace quibra
