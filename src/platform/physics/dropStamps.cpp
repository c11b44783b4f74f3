/*
 * Turns the picture of a round drop into tables of depth. The constructor reads a profile from
 * centre to edge once; setRadius resamples it for each place within a cell into the stamps that
 * are handed out, so it has to run before they are read.
 */
#include "platform/physics/dropStamps.hpp"

#include <algorithm>
#include <cmath>

namespace quibra {

DropStamps::DropStamps(const Bitmap& drop) {
    for (int x = drop.width / 2; x < drop.width; ++x) {
        const float alpha = float(drop.pixels[drop.height / 2 * drop.width + x] >> 24) / 255;
        profile_.push_back(-std::log(1 - particleAlpha * alpha));
    }
    // The closing zero fades out the rim and gives depthAt, which reads index + 1, an entry to end
    // on.
    profile_.push_back(0);
}

float DropStamps::depthAt(double shareOfRadius) const {
    if (shareOfRadius >= 1)
        return 0;
    const double place = shareOfRadius * double(profile_.size() - 1);
    const auto index = static_cast<int>(place);
    return std::lerp(profile_[index], profile_[index + 1], float(place - index));
}

void DropStamps::setRadius(double pixels) {
    if (pixels == radius_)
        return;
    radius_ = pixels;
    // A curve drawn in straight pieces errs by their length squared over its radius, so this keeps
    // the outline equally round at every zoom.
    cellSize_ = static_cast<int>(std::lround(std::sqrt(pixels)));
    const int halfSide = static_cast<int>(std::ceil(pixels / cellSize_));
    side_ = 2 * halfSide;

    // A radius of 16 gives cells of 4 pixels, a side of 8 nodes and 16 places each way: 256 stamps
    // of 64 depths.
    const int places = placesPerCell();
    const auto offset = [&](int node, int place) {
        return (node - (halfSide - 1) - (place + 0.5) / places) * cellSize_ / pixels;
    };
    depths_.clear();
    for (int place = 0; place < places * places; ++place) {
        for (int row = 0; row < side_; ++row) {
            const double y = offset(row, place / places);
            for (int column = 0; column < side_; ++column) {
                const double x = offset(column, place % places);
                depths_.push_back(depthAt(std::sqrt(x * x + y * y)));
            }
        }
    }
}

} // namespace quibra
