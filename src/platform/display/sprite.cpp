/*
 * Keeps an object's drawn pixels as runs of ink, and blends them again as long as its pose differs
 * only by a whole number of pixels. Otherwise paint releases the old recording, has record draw
 * the object on a sheet from the pool, and stores the new runs with keep. A sprite is in the
 * pool's list exactly while it keeps a recording, and the pool's byte count includes that
 * recording, so release and keep change all of these together. Sheets in the pool must be fully
 * transparent, as record draws on them without clearing.
 */
#include "platform/display/sprite.hpp"

#include <cstring>
#include <utility>

namespace quibra {
namespace {

// Up to this many pixels an object is recorded whole, so that it can slide into view as it is.
constexpr double wholeRecordingLimit = 300'000;

// Most of a sheet is empty, so it is searched in strides first.
int firstInk(const std::uint32_t* row, int from, int width) {
    constexpr int stride = 16;
    // With a width of 40 and ink at 35, two strides are skipped, and the loop below goes on from
    // 32. A row without ink gives the width.
    for (; from + stride <= width; from += stride) {
        std::uint32_t any = 0;
        for (int i = 0; i < stride; ++i)
            any |= row[from + i];
        if (any != 0)
            break;
    }
    while (from < width && row[from] == 0)
        ++from;
    return from;
}

} // namespace

void Sprite::forget() {
    release();
}

void Sprite::markChanged() {
    isStale_ = true;
}

std::optional<Sprite::Recording> Sprite::release() {
    if (!kept_)
        return std::nullopt;
    // The size has to be read before the recording is handed out, or the pool's count would no
    // longer match.
    pool_.bytesKept_ -= kept_->bytes();
    pool_.recorded_.erase(placeInPool_);
    return std::exchange(kept_, std::nullopt);
}

void Sprite::paint(Painter& painter, const Pose& pose, const std::function<void(Painter&)>& draw) {
    const QRect inked = pixelsTouching(pose.ink);
    const QRect needed = inked & painter.visibleArea();
    if (needed.isEmpty())
        return;

    std::optional<QPoint> shift = kept_ && !isStale_ ? kept_->shiftTo(pose) : std::nullopt;
    // A recording that was cut to the visible part may lack pixels after a move, even though its
    // pose still fits.
    if (shift && kept_->area.translated(*shift).contains(needed)) {
        pool_.recorded_.splice(pool_.recorded_.begin(), pool_.recorded_, placeInPool_);
    } else {
        // An object of 500 by 600 pixels is still recorded whole, and a larger one only where it
        // is visible.
        const bool isSmall = 1.0 * inked.width() * inked.height() <= wholeRecordingLimit;
        // The spare pixel absorbs rounding when the pose has moved.
        keep(record(pose, (isSmall ? inked : needed).adjusted(-1, -1, 1, 1), draw, release()));
        // The new recording was made for this very pose, so it isn't shifted.
        shift = QPoint();
    }

    // The pixels of all runs lie end to end, so the pointer moves on by the length of each run in
    // turn.
    const std::uint32_t* pixels = kept_->pixels.data();
    for (const Run& run : kept_->runs) {
        painter.blendRow(run.start + *shift, {pixels, pixels + run.length});
        pixels += run.length;
    }
}

Sprite::Recording Sprite::record(const Pose& pose, const QRect& area,
                                 const std::function<void(Painter&)>& draw,
                                 std::optional<Recording> old) {
    Bitmap sheet;
    // The sheet leaves the pool while it is in use, so a sprite recorded during draw would get a
    // different one.
    if (!pool_.spareSheets_.empty()) {
        sheet = std::move(pool_.spareSheets_.back());
        pool_.spareSheets_.pop_back();
    }
    sheet.width = area.width();
    sheet.height = area.height();
    const std::size_t count = static_cast<std::size_t>(sheet.width) * sheet.height;
    // The sheet never shrinks, so it can hold more pixels than this area needs. Those that are
    // added start at zero, which is transparent.
    sheet.pixels.resize(std::max(count, sheet.pixels.size()));
    {
        Painter painter(sheet);
        painter.setToDevice(relativeTo(area, pose.toDevice));
        painter.setOpacity(pose.opacity);
        draw(painter);
    }
    Recording recording{pose, area};
    // An object that changes in every frame would otherwise take fresh memory in every frame, which
    // the system hands over a page at a time.
    if (old) {
        recording.runs = std::move(old->runs);
        recording.pixels = std::move(old->pixels);
        // Clearing the vectors keeps their capacity, which is the reason for taking them over.
        recording.runs.clear();
        recording.pixels.clear();
    }
    recording.takeRuns(sheet);
    pool_.spareSheets_.push_back(std::move(sheet));
    return recording;
}

void Sprite::keep(Recording recording) {
    forget();
    // Each forget takes its sprite off the list, so the loop ends. A recording larger than the
    // whole budget is still kept, alone.
    while (!pool_.recorded_.empty() &&
           pool_.bytesKept_ + recording.bytes() > SpritePool::byteBudget)
        pool_.recorded_.back()->forget();
    placeInPool_ = pool_.recorded_.insert(pool_.recorded_.begin(), this);
    kept_ = std::move(recording);
    isStale_ = false;
    pool_.bytesKept_ += kept_->bytes();
}

// Leaves the sheet transparent again.
void Sprite::Recording::takeRuns(Bitmap& sheet) {
    const auto rowAt = [&](int y) {
        return &sheet.pixels[static_cast<std::size_t>(y) * sheet.width];
    };
    std::size_t count = 0;
    for (int y = 0; y < sheet.height; ++y) {
        const std::uint32_t* const row = rowAt(y);
        for (int x = firstInk(row, 0, sheet.width); x < sheet.width;) {
            // A run ends at the next pixel that is zero, or at the end of the row.
            const int end = static_cast<int>(std::find(row + x, row + sheet.width, 0U) - row);
            runs.push_back({area.topLeft() + QPoint(x, y), end - x});
            count += end - x;
            x = firstInk(row, end, sheet.width);
        }
    }
    // The first pass has counted the ink, so the pixels need at most one allocation.
    pixels.reserve(count);
    for (const Run& run : runs) {
        const QPoint onSheet = run.start - area.topLeft();
        std::uint32_t* const first = rowAt(onSheet.y()) + onSheet.x();
        pixels.insert(pixels.end(), first, first + run.length);
        // Only the ink has to be wiped, since everything between the runs is zero already.
        std::memset(first, 0, run.length * sizeof *first);
    }
}

std::optional<QPoint> Sprite::Recording::shiftTo(const Pose& other) const {
    if (other.opacity != pose.opacity || other.toDevice.across != pose.toDevice.across ||
        other.toDevice.down != pose.toDevice.down)
        return std::nullopt;
    const Point move = other.toDevice.origin - pose.toDevice.origin;
    const Point whole{std::round(move.x), std::round(move.y)};
    // A move of (3, 0.25) needs a new recording, as the edges would be smoothed differently. The
    // tolerance forgives only rounding errors.
    const bool isWhole = std::abs(move.x - whole.x) + std::abs(move.y - whole.y) < 1e-6;
    if (!isWhole || std::abs(whole.x) + std::abs(whole.y) > deviceReach)
        return std::nullopt;
    return toQt(whole).toPoint();
}

std::size_t Sprite::Recording::bytes() const {
    return runs.capacity() * sizeof(Run) + pixels.capacity() * sizeof(std::uint32_t);
}

} // namespace quibra
