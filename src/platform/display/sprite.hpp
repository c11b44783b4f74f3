// The kept pixels of one display object. Only the runs that are not transparent are stored, so a
// long curved line costs its ink and not its box.
#pragma once

#include "platform/display/bitmap.hpp"
#include "platform/display/painter.hpp"

#include <functional>
#include <list>
#include <optional>
#include <vector>

namespace quibra {

class Sprite;

// What the sprites of one stage share. Once their pixels outgrow the budget, those that were shown
// longest ago lose theirs.
class SpritePool {
public:
    static constexpr std::size_t byteBudget = 128 << 20;

    std::size_t bytesKept() const { return bytesKept_; }

private:
    friend class Sprite;

    std::list<Sprite*> recorded_; // the last shown first
    std::size_t bytesKept_ = 0;
    std::vector<Bitmap> spareSheets_; // transparent, to record on
};

class Sprite {
public:
    // How the object meets the device.
    struct Pose {
        Transform toDevice;
        double opacity = 1;
        Box ink; // in device pixels
    };

    explicit Sprite(SpritePool& pool) : pool_(pool) {}
    Sprite(const Sprite&) = delete;
    Sprite& operator=(const Sprite&) = delete;
    ~Sprite() { forget(); }

    // Frees the kept pixels.
    void forget();
    // The kept pixels no longer show the object. They are recorded anew into the same memory when
    // it is next shown, since memory freed and taken again would be fresh.
    void markChanged();

    // Shows the kept pixels. Unless they fit the pose but for a move by whole pixels, `draw`
    // records them anew first.
    void paint(Painter& painter, const Pose& pose, const std::function<void(Painter&)>& draw);

private:
    struct Run {
        QPoint start;
        int length = 0;
    };
    struct Recording {
        Pose pose;
        QRect area; // in the device pixels of that pose
        std::vector<Run> runs;
        std::vector<std::uint32_t> pixels; // of all runs, one after the other

        void takeRuns(Bitmap& sheet);
        std::optional<QPoint> shiftTo(const Pose& other) const;
        std::size_t bytes() const;
    };

    // Writes into the memory of the old recording, if there is one.
    Recording record(const Pose& pose, const QRect& area, const std::function<void(Painter&)>& draw,
                     std::optional<Recording> old);
    // Frees the kept pixels, and gives them back.
    std::optional<Recording> release();
    void keep(Recording recording);

    SpritePool& pool_;
    std::optional<Recording> kept_;
    bool isStale_ = false;
    std::list<Sprite*>::iterator placeInPool_; // while something is kept
};

} // namespace quibra
