// Turns particles into pixels: their drops are drawn into one layer, which is cut where its alpha
// falls below a threshold, leaving one body of liquid with a smooth edge.
#pragma once

#include "platform/core/workerPool.hpp"
#include "platform/physics/dropStamps.hpp"
#include "platform/physics/particle.hpp"
#include "platform/physics/surfaceLeveller.hpp"

namespace quibra {

class LiquidRaster {
public:
    // The point p is drawn at the pixel origin + p * scale.
    struct View {
        Point origin;
        double scale = 1;
        double dropRadius = 1; // pixels
        Size pixels;           // of the screen; nothing is drawn for what lies beyond

        bool operator==(const View&) const = default;
    };

    LiquidRaster(const Bitmap& drop, double alphaThreshold);

    // The workers share it out, and the picture is the same with any number of them.
    void draw(std::span<const Particle> particles, const View& view, WorkerPool& workers);

    // Covers only the part of the screen that holds liquid, and may be empty.
    Bitmap& bitmap() { return bitmap_; }
    // The pixel of the screen at the bitmap's top left.
    Point corner() const { return corner_; }

private:
    using Node = DepthGrid::Node;

    struct Drop {
        int x; // in the stamps' places, from the margin's edge
        int y;
        Node weight;
    };

    void gatherDrops(std::span<const Particle> particles, const View& view, WorkerPool& workers);
    void gatherDrops(std::span<const Particle> particles, const View& view,
                     std::vector<Drop>& drops) const;
    void fitGrid(WorkerPool& workers);
    void thinOutHeaps(WorkerPool& workers);
    void addDrops(WorkerPool& workers);
    void paintRow(int row);
    void shadeCell(int column, int row);
    std::uint32_t shade(const Node& node, float coverage) const;

    DropStamps stamps_;
    float edgeAlpha_;
    float edgeDepth_;
    SurfaceLeveller leveller_;

    std::vector<Drop> drops_;
    std::vector<std::vector<Drop>> dropsOfStretches_;
    std::vector<Drop> dropsByBand_;
    std::vector<std::size_t> bandStarts_; // in the drops by band
    std::vector<float> heapSizes_;
    int firstColumn_ = 0;
    int firstRow_ = 0;
    DepthGrid grid_;
    std::vector<std::uint32_t> bodyColors_; // by node; 0 outside the body

    Bitmap bitmap_;
    Point corner_;
};

} // namespace quibra
