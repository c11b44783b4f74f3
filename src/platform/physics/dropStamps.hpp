// One drop's picture, sampled for the coarse grid on which the drops are added up.
//
// Layers of alpha a and b together let (1 - a)(1 - b) through, so what adds up is their depth,
// -ln(1 - alpha). Sums need no order, and are smooth enough to be taken only every few pixels.
#pragma once

#include "platform/display/bitmap.hpp"

namespace quibra {

class DropStamps {
public:
    // The particle alpha for which the depths are exact; others scale them in proportion.
    static constexpr float particleAlpha = 0.8F;
    // A drop is placed to within a pixel divided by this.
    static constexpr int placesPerPixel = 4;

    // The drop is round: its alpha is read from the picture's centre to its right edge.
    explicit DropStamps(const Bitmap& drop);

    void setRadius(double pixels);
    double radius() const { return radius_; }

    // Pixels from one node of the grid to the next.
    int cellSize() const { return cellSize_; }
    int placesPerCell() const { return cellSize_ * placesPerPixel; }
    // Nodes along a stamp's side: an even number, with the drop in the middle cell.
    int side() const { return side_; }
    // The depths, row by row, of a drop at the given place of its cell.
    const float* at(int placeX, int placeY) const {
        return &depths_[std::size_t(placeY * placesPerCell() + placeX) * side_ * side_];
    }

private:
    float depthAt(double shareOfRadius) const;

    std::vector<float> profile_;
    double radius_ = 0;
    int cellSize_ = 1;
    int side_ = 0;
    std::vector<float> depths_;
};

} // namespace quibra
