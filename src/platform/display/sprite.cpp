#include "platform/display/sprite.hpp"

#include <cstring>

namespace quibra {
namespace {

// Up to this many pixels an object is recorded whole, so that it can slide into view as it is.
constexpr double wholeRecordingLimit = 300'000;

// Most of a sheet is empty, so it is searched in strides first.
int firstInk(const std::uint32_t* row, int from, int width) {
    constexpr int stride = 16;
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

void Sprite::paint(Painter& painter, const Pose& pose, SpareBitmaps& spares,
                   const std::function<void(Painter&)>& draw) {
    const QRect inked = pixelsTouching(pose.ink);
    const QRect needed = inked & painter.visibleArea();
    if (needed.isEmpty())
        return;

    std::optional<QPoint> shift = shiftTo(pose);
    if (!shift || !area_.translated(*shift).contains(needed)) {
        const bool isSmall = 1.0 * inked.width() * inked.height() <= wholeRecordingLimit;
        pose_ = pose;
        // The spare pixel absorbs rounding when the pose has moved.
        area_ = (isSmall ? inked : needed).adjusted(-1, -1, 1, 1);
        record(spares, draw);
        shift = QPoint();
    }

    const std::uint32_t* pixels = pixels_.data();
    for (const Run& run : runs_) {
        painter.blendRow(run.start + *shift, {pixels, pixels + run.length});
        pixels += run.length;
    }
}

std::optional<QPoint> Sprite::shiftTo(const Pose& pose) const {
    if (area_.isEmpty() || pose.opacity != pose_.opacity ||
        pose.toDevice.across != pose_.toDevice.across || pose.toDevice.down != pose_.toDevice.down)
        return std::nullopt;
    const Point move = pose.toDevice.origin - pose_.toDevice.origin;
    const Point whole{std::round(move.x), std::round(move.y)};
    const bool isWhole = std::abs(move.x - whole.x) + std::abs(move.y - whole.y) < 1e-6;
    if (!isWhole || std::abs(whole.x) + std::abs(whole.y) > deviceReach)
        return std::nullopt;
    return toQt(whole).toPoint();
}

void Sprite::record(SpareBitmaps& spares, const std::function<void(Painter&)>& draw) {
    Bitmap sheet;
    if (!spares.empty()) {
        sheet = std::move(spares.back());
        spares.pop_back();
    }
    sheet.width = area_.width();
    sheet.height = area_.height();
    const std::size_t count = static_cast<std::size_t>(sheet.width) * sheet.height;
    sheet.pixels.resize(std::max(count, sheet.pixels.size()));
    {
        Painter painter(sheet);
        painter.setToDevice(relativeTo(area_, pose_.toDevice));
        painter.setOpacity(pose_.opacity);
        draw(painter);
    }
    takeRuns(sheet);
    spares.push_back(std::move(sheet));
}

// Leaves the sheet transparent again.
void Sprite::takeRuns(Bitmap& sheet) {
    runs_.clear();
    pixels_.clear();
    for (int y = 0; y < sheet.height; ++y) {
        std::uint32_t* const row = &sheet.pixels[static_cast<std::size_t>(y) * sheet.width];
        for (int x = firstInk(row, 0, sheet.width); x < sheet.width;) {
            std::uint32_t* const end = std::find(row + x, row + sheet.width, 0U);
            const int length = static_cast<int>(end - row) - x;
            runs_.push_back({area_.topLeft() + QPoint(x, y), length});
            pixels_.insert(pixels_.end(), row + x, end);
            std::memset(row + x, 0, length * sizeof *row);
            x = firstInk(row, x + length, sheet.width);
        }
    }
}

} // namespace quibra
