#include "platform/physics/liquidRaster.hpp"

#include "platform/core/freshMemory.hpp"
#include "platform/physics/divisor.hpp"
#include "platform/physics/ramp.hpp"

#include <limits>
#include <numeric>

namespace quibra {
namespace {

// Smaller drops would slip between the pixels, and twinkle.
constexpr double smallestDropRadius = 2;
// From this depth on the liquid is evenly opaque, so that no single drop shows inside it.
constexpr float bodyDepth = 2.2F;
constexpr float bodyAlpha = 0.94F;
// Colours that differ only in the other bits look the same.
constexpr std::uint32_t visibleBits = 0xFCFCFCFC;

// A falling drop draws a tail, which joins it to the next one as the eye would. It is as long as
// the drop's fall in the given time, at what speed it has beyond that of a wave.
constexpr double tailSeconds = 0.06;
constexpr double waveSpeed = 100; // points per second
constexpr double longestTail = 5; // in particle radii, with a faint drop at each
constexpr float tailWeight = 0.42F;

constexpr int depth = DepthGrid::depth;

// The work is cut into stretches of these, whatever the number of threads.
constexpr std::size_t particlesPerStretch = 4096;
constexpr std::size_t dropsPerStretch = 8192;
constexpr std::size_t rowsPerStretch = 8;

// With room to grow: a spreading liquid needs a little more in each frame, and fresh memory is
// slow. The workers clear it, a stretch each.
template <class T>
void refillWithZeros(std::vector<T>& buffer, std::size_t size, std::size_t rowLength,
                     WorkerPool& workers) {
    reserveAnewOnWorkers(buffer, size, workers);
    const std::size_t kept = std::min(size, buffer.size());
    buffer.resize(size);
    const std::size_t stretch = rowsPerStretch * std::max<std::size_t>(rowLength, 1);
    workers.forEachStretch(kept, stretch, [&](std::size_t begin, std::size_t end) {
        std::fill(buffer.begin() + std::ptrdiff_t(begin), buffer.begin() + std::ptrdiff_t(end),
                  T{});
    });
}

} // namespace

LiquidRaster::LiquidRaster(const Bitmap& drop, double alphaThreshold)
    : stamps_(drop), edgeAlpha_(float(alphaThreshold)), edgeDepth_(-std::log(1 - edgeAlpha_)),
      leveller_(edgeDepth_) {}

void LiquidRaster::draw(std::span<const Particle> particles, const View& view,
                        WorkerPool& workers) {
    // The pool's least share counts particles.
    workers.shareOut(particles.size());
    stamps_.setRadius(std::max(view.dropRadius, smallestDropRadius));
    gatherDrops(particles, view, workers);
    if (drops_.empty()) {
        bitmap_ = {};
        return;
    }
    fitGrid(workers);
    thinOutHeaps(workers);
    addDrops(workers);
    leveller_.level(grid_, float(stamps_.radius() / stamps_.cellSize()), workers);
    reserveAnewOnWorkers(bodyColors_, grid_.nodes.size(), workers);
    bodyColors_.resize(grid_.nodes.size());
    const auto columns = std::size_t(grid_.columns);
    workers.forEachStretch(
        grid_.nodes.size(), rowsPerStretch * columns, [&](std::size_t begin, std::size_t end) {
            for (std::size_t node = begin; node < end; ++node) {
                const Node& weight = grid_.nodes[node];
                bodyColors_[node] = weight[depth] >= bodyDepth ? shade(weight, 1) : 0;
            }
        });
    workers.forEachStretch(std::size_t(grid_.rows - 1), rowsPerStretch,
                           [&](std::size_t begin, std::size_t end) {
                               for (std::size_t row = begin; row < end; ++row)
                                   paintRow(int(row));
                           });
}

// Each stretch of particles gathers its drops apart, and they are put together in order.
void LiquidRaster::gatherDrops(std::span<const Particle> particles, const View& view,
                               WorkerPool& workers) {
    const std::size_t stretches =
        (particles.size() + particlesPerStretch - 1) / particlesPerStretch;
    dropsOfStretches_.resize(stretches);
    workers.forEachStretch(particles.size(), particlesPerStretch,
                           [&](std::size_t begin, std::size_t end) {
                               auto& drops = dropsOfStretches_[begin / particlesPerStretch];
                               drops.clear();
                               gatherDrops(particles.subspan(begin, end - begin), view, drops);
                           });
    std::vector<std::size_t> starts{0};
    for (const auto& drops : dropsOfStretches_)
        starts.push_back(starts.back() + drops.size());
    reserveAnewOnWorkers(drops_, starts.back(), workers);
    drops_.resize(starts.back());
    workers.forEach(stretches, [&](std::size_t stretch) {
        std::ranges::copy(dropsOfStretches_[stretch],
                          drops_.begin() + std::ptrdiff_t(starts[stretch]));
    });
}

void LiquidRaster::gatherDrops(std::span<const Particle> particles, const View& view,
                               std::vector<Drop>& drops) const {
    // A drop just off the screen still reaches into it.
    const int reach = stamps_.side() / 2;
    const double margin = reach * stamps_.cellSize();
    const Box seen = Box{0, 0, view.pixels.width, view.pixels.height}.widened(margin, margin);
    const auto add = [&](Point pixel, Node weight) {
        if (seen.contains(pixel)) {
            drops.push_back({static_cast<int>((pixel.x + margin) * DropStamps::placesPerPixel),
                             static_cast<int>((pixel.y + margin) * DropStamps::placesPerPixel),
                             weight});
        }
    };
    const double spacing = stamps_.radius() / 2;
    const double tailPerSpeed = tailSeconds * view.scale / spacing;
    for (const Particle& particle : particles) {
        if (particle.destroyed)
            continue;
        const Point pixel = view.origin + particle.position * view.scale;
        const Node opaque{particle.color[0], particle.color[1], particle.color[2], 1};
        const Node weight = opaque * (particle.color[3] / DropStamps::particleAlpha);
        const double tail = std::min((particle.velocity.y - waveSpeed) * tailPerSpeed, longestTail);
        if (tail <= 0) {
            add(pixel, weight);
            continue;
        }
        const auto faint = [&](int place) {
            return tailWeight * float(std::min(tail + 1 - place, 1.0));
        };
        const Point back = particle.velocity * (-spacing / length(particle.velocity));
        add(pixel, weight * (1 - faint(1)));
        for (int place = 1; place < tail + 1; ++place)
            add(pixel + back * place, weight * faint(place));
    }
}

// The grid is the drops' stamps and one empty node around them. Its nodes keep their places on the
// screen, so the outline doesn't shimmer when the grid grows or shrinks.
void LiquidRaster::fitGrid(WorkerPool& workers) {
    struct Extent {
        int left = std::numeric_limits<int>::max();
        int top = std::numeric_limits<int>::max();
        int right = std::numeric_limits<int>::min();
        int bottom = std::numeric_limits<int>::min();
    };
    std::vector<Extent> extents((drops_.size() + dropsPerStretch - 1) / dropsPerStretch);
    workers.forEachStretch(drops_.size(), dropsPerStretch, [&](std::size_t begin, std::size_t end) {
        Extent& extent = extents[begin / dropsPerStretch];
        for (std::size_t i = begin; i < end; ++i) {
            extent.left = std::min(extent.left, drops_[i].x);
            extent.right = std::max(extent.right, drops_[i].x);
            extent.top = std::min(extent.top, drops_[i].y);
            extent.bottom = std::max(extent.bottom, drops_[i].y);
        }
    });
    Extent all;
    for (const Extent& extent : extents) {
        all = {std::min(all.left, extent.left), std::min(all.top, extent.top),
               std::max(all.right, extent.right), std::max(all.bottom, extent.bottom)};
    }
    const int places = stamps_.placesPerCell();
    const int side = stamps_.side();
    firstColumn_ = all.left / places - 1;
    firstRow_ = all.top / places - 1;
    grid_.columns = all.right / places - firstColumn_ + side + 1;
    grid_.rows = all.bottom / places - firstRow_ + side + 1;
    refillWithZeros(grid_.nodes, std::size_t(grid_.columns) * grid_.rows,
                    std::size_t(grid_.columns), workers);

    const int cell = stamps_.cellSize();
    corner_ = Point{double(firstColumn_ + 1 - side), double(firstRow_ + 1 - side)} * cell;
    bitmap_.width = (grid_.columns - 1) * cell;
    bitmap_.height = (grid_.rows - 1) * cell;
    refillWithZeros(bitmap_.pixels, std::size_t(bitmap_.width) * bitmap_.height,
                    std::size_t(bitmap_.width), workers);
}

// More drops in a small square than free liquid ever has there count for less, down to one.
// Otherwise the fringes of crammed drops would add up, and the liquid would swell through its
// walls.
void LiquidRaster::thinOutHeaps(WorkerPool& workers) {
    constexpr double squareInRadii = 0.6;
    constexpr float fullSquare = 1.4F;
    constexpr float fadePerDrop = 0.3F;
    const int square =
        static_cast<int>(squareInRadii * stamps_.radius() * DropStamps::placesPerPixel);
    const int left = firstColumn_ * stamps_.placesPerCell() / square;
    const int top = firstRow_ * stamps_.placesPerCell() / square;
    const int across = grid_.columns * stamps_.placesPerCell() / square + 1;
    const int down = grid_.rows * stamps_.placesPerCell() / square + 1;
    heapSizes_.assign(std::size_t(across) * down, 0);
    const Divisor perSquare(square);
    const auto heapSize = [&](const Drop& drop) -> float& {
        const int row = perSquare.quotient(drop.y) - top;
        return heapSizes_[row * across + perSquare.quotient(drop.x) - left];
    };
    for (const Drop& drop : drops_)
        heapSize(drop) += drop.weight[depth];
    workers.forEachStretch(drops_.size(), dropsPerStretch, [&](std::size_t begin, std::size_t end) {
        for (Drop& drop : std::span(drops_).subspan(begin, end - begin)) {
            if (const float size = heapSize(drop); size > fullSquare)
                drop.weight *= std::max(1.F, fullSquare - fadePerDrop * (size - fullSquare)) / size;
        }
    });
}

// The drops are sorted into bands of rows as tall as a stamp, in their order within each band. A
// stamp then covers rows of its own band and of the next only, so the even bands can be added at
// once, and then the odd ones.
void LiquidRaster::addDrops(WorkerPool& workers) {
    const Divisor perCell(stamps_.placesPerCell());
    const int side = stamps_.side();
    const auto topOf = [&](const Drop& drop) { return perCell.quotient(drop.y) - firstRow_; };
    const std::size_t bands = std::size_t(grid_.rows / side) + 1;
    bandStarts_.assign(bands + 1, 0);
    for (const Drop& drop : drops_)
        ++bandStarts_[std::size_t(topOf(drop) / side) + 1];
    std::partial_sum(bandStarts_.begin(), bandStarts_.end(), bandStarts_.begin());
    std::vector<std::size_t> places(bandStarts_.begin(), bandStarts_.end() - 1);
    reserveAnewOnWorkers(dropsByBand_, drops_.size(), workers);
    dropsByBand_.resize(drops_.size());
    for (const Drop& drop : drops_)
        dropsByBand_[places[std::size_t(topOf(drop) / side)]++] = drop;

    for (std::size_t round = 0; round < 2; ++round) {
        workers.forEach((bands + 1 - round) / 2, [&](std::size_t half) {
            const std::size_t band = 2 * half + round;
            for (std::size_t i = bandStarts_[band]; i < bandStarts_[band + 1]; ++i) {
                const Drop& drop = dropsByBand_[i];
                const float* stamp =
                    stamps_.at(perCell.remainder(drop.x), perCell.remainder(drop.y));
                const int top = topOf(drop);
                const int left = perCell.quotient(drop.x) - firstColumn_;
                for (int row = top; row < top + side; ++row) {
                    for (Node& node : std::span(&grid_.at(left, row), side))
                        node += drop.weight * *stamp++;
                }
            }
        });
    }
}

// Stretches of one colour are filled at once; only the cells between them are shaded by the pixel.
void LiquidRaster::paintRow(int row) {
    const int cell = stamps_.cellSize();
    const std::uint32_t* upper = &bodyColors_[std::size_t(row) * grid_.columns];
    const std::uint32_t* lower = upper + grid_.columns;
    for (int column = 0; column < grid_.columns - 1;) {
        const std::uint32_t color = upper[column];
        int end = column;
        while (color != 0 && (((upper[end] ^ color) | (lower[end] ^ color)) & visibleBits) == 0)
            ++end;
        const int cells = end - column - 1;
        if (cells < 1) {
            shadeCell(column++, row);
            continue;
        }
        for (std::size_t y = row * cell; y < std::size_t(row + 1) * cell; ++y)
            std::fill_n(&bitmap_.pixels[y * bitmap_.width + column * cell], cells * cell, color);
        column += cells;
    }
}

void LiquidRaster::shadeCell(int column, int row) {
    const Node* upper = &grid_.at(column, row);
    const Node* lower = upper + grid_.columns;
    const float deepest = std::max(std::max(upper[0][depth], upper[1][depth]),
                                   std::max(lower[0][depth], lower[1][depth]));
    if (deepest < edgeDepth_ / 2)
        return;

    // The slope of the depth tells how much of a pixel lies within the edge.
    const int cell = stamps_.cellSize();
    const float perPixel = 1 / float(cell);
    const float falling = lower[1][depth] - upper[0][depth];
    const float rising = upper[1][depth] - lower[0][depth];
    const float slope = std::sqrt((falling * falling + rising * rising) / 2) * perPixel;
    const float pixelsPerDepth = 1 / std::max(slope, 1e-3F);

    for (int y = 0; y < cell; ++y) {
        const Node left = blend(upper[0], lower[0], (float(y) + 0.5F) * perPixel);
        const Node right = blend(upper[1], lower[1], (float(y) + 0.5F) * perPixel);
        auto* pixels = &bitmap_.pixels[std::size_t(row * cell + y) * bitmap_.width + column * cell];
        for (int x = 0; x < cell; ++x) {
            const Node node = blend(left, right, (float(x) + 0.5F) * perPixel);
            const float inside = (node[depth] - edgeDepth_) * pixelsPerDepth;
            if (inside > -0.5F && node[depth] >= edgeDepth_ / 2)
                pixels[x] = shade(node, std::min(inside + 0.5F, 1.0F));
        }
    }
}

std::uint32_t LiquidRaster::shade(const Node& node, float coverage) const {
    const float thinness = ramp(node[depth], bodyDepth, edgeDepth_);
    const float alpha =
        255 * coverage * (bodyAlpha - (bodyAlpha - edgeAlpha_) * thinness * thinness);
    using Bytes [[gnu::vector_size(sizeof(Node))]] = std::int32_t;
    const Bytes bytes = __builtin_convertvector(node * (alpha / node[depth]) + 0.5F, Bytes);
    const auto byte = [&](int channel) { return static_cast<std::uint32_t>(bytes[channel]); };
    return byte(depth) << 24 | byte(0) << 16 | byte(1) << 8 | byte(2);
}

} // namespace quibra
