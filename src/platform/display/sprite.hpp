// The kept pixels of one display object. Only the runs that are not transparent are stored, so a
// long curved line costs its ink and not its box.
#pragma once

#include "platform/display/bitmap.hpp"
#include "platform/display/painter.hpp"

#include <functional>
#include <vector>

namespace quibra {

// Transparent bitmaps to record on, reused from one recording to the next.
using SpareBitmaps = std::vector<Bitmap>;

class Sprite {
public:
    // How the object meets the device.
    struct Pose {
        Transform toDevice;
        double opacity = 1;
        Box ink; // in device pixels
    };

    void forget() { area_ = {}; }

    // Shows the kept pixels. Unless they fit the pose but for a move by whole pixels, `draw`
    // records them anew first.
    void paint(Painter& painter, const Pose& pose, SpareBitmaps& spares,
               const std::function<void(Painter&)>& draw);

private:
    struct Run {
        QPoint start;
        int length = 0;
    };

    std::optional<QPoint> shiftTo(const Pose& pose) const;
    void record(SpareBitmaps& spares, const std::function<void(Painter&)>& draw);
    void takeRuns(Bitmap& sheet);

    Pose pose_;
    QRect area_; // what was recorded, in the device pixels of that pose
    std::vector<Run> runs_;
    std::vector<std::uint32_t> pixels_; // of all runs, one after the other
};

} // namespace quibra
