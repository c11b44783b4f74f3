/*
 * Draws SVG pictures through two caches: parsed pictures by path, and finished bitmaps by path and
 * the numbers that decide their pixels. draw snaps a box to a grid of device pixels and asks
 * rendering for a bitmap. That comes from the front of the list if the key is known, and otherwise
 * from render, in memory that spareFor may have taken from an older bitmap. renderings_, index_
 * and bytesKept_ describe the same set of bitmaps, so they have to change together. stretched
 * calls render directly and adds nothing to that set.
 */
#include "platform/display/pictureCache.hpp"

#include "platform/core/assets.hpp"

#include <QSemaphore>
#include <QSvgRenderer>
#include <QThreadPool>

#include <stdexcept>

namespace quibra {
namespace {

constexpr std::size_t byteBudget = 64 << 20;
// In pixels of area, so 256 by 256 just counts as large.
constexpr int largePixels = 1 << 16;
constexpr int largeRenderingsKept = 2;
// Of a picture with more pixels than this, only what can be seen is rendered.
constexpr double wholeRenderingLimit = 1'000'000;

bool isLarge(QSize size) {
    return 1LL * size.width() * size.height() >= largePixels;
}

// Counts capacity and not size, as a reused buffer can be larger than its bitmap. forget subtracts
// what rendering added, so the pixels of a kept bitmap must not be reallocated in between.
std::size_t bytesOf(const Bitmap& bitmap) {
    constexpr std::size_t bookkeeping = 512;
    return bitmap.pixels.capacity() * sizeof(std::uint32_t) + bookkeeping;
}

Transform fromUnitSquare(const Box& box) {
    return {{box.width(), 0}, {0, box.height()}, {box.left, box.top}};
}

// Puts the corners on a grid, so that a picture that moves needs few renderings: whole pixels for
// a large one, and quarters for a small one, which would otherwise go out of shape.
Transform onGrid(const Transform& placement) {
    // The shorter side decides. A large picture at 200.3 goes to 200, and a small one at 10.3 goes
    // to 10.25.
    const bool isLarge = std::min(length(placement.across), length(placement.down)) > 96;
    const double steps = isLarge ? 1 : 4;
    const auto snapped = [steps](Point point) {
        return Point{std::floor(point.x * steps + 0.5), std::floor(point.y * steps + 0.5)} / steps;
    };
    // The sides are snapped as vectors, apart from the origin, so a move doesn't change the size
    // of the picture.
    return {snapped(placement.across), snapped(placement.down), snapped(placement.origin)};
}

void applyTint(Bitmap& bitmap, QRgb tint) {
    // Rounds to the nearest level: 200 times 128 gives 25727 / 255, which is 100. A share of 255
    // leaves the level as it is.
    const auto times = [](int level, int share) { return (level * share + 127) / 255; };
    for (std::uint32_t& pixel : bitmap.pixels) {
        if (pixel != 0)
            pixel = qRgba(times(qRed(pixel), qRed(tint)), times(qGreen(pixel), qGreen(tint)),
                          times(qBlue(pixel), qBlue(tint)), qAlpha(pixel));
    }
}

// The painter's coordinates are the unit square.
void applyWipe(Painter& painter, const LinearWipe& wipe) {
    // A direction of zero, or one that isn't finite, has no ramp, and the picture stays whole.
    const double reach = std::abs(wipe.direction.x) + std::abs(wipe.direction.y);
    if (!std::isnormal(reach))
        return;
    // The span is as long as the unit square is wide when seen along the direction. For (1, 1) the
    // reach is 2 and the squared length 2, so it is (1, 1), the whole diagonal.
    const Point span = wipe.direction * (reach / std::pow(length(wipe.direction), 2));
    const Point start = anchors::centre - span / 2;
    // The soft edge narrows as the wipe proceeds: smoothness 0.2 at progress 0.5 fades from 0.5 to
    // 0.6 of the span. The minimum keeps the two ends of the gradient apart when the product is 0.
    const double fade = std::max(wipe.smoothness * (1 - wipe.progress), 0.001);
    QLinearGradient ramp(toQt(start + span * wipe.progress),
                         toQt(start + span * (wipe.progress + fade)));
    ramp.setColorAt(0, Qt::black);
    ramp.setColorAt(1, Qt::transparent);
    // Multiplies what is already painted by the ramp's alpha, so the ramp's own colour never
    // shows. The picture must therefore be painted first.
    painter.setCompositionMode(QPainter::CompositionMode_DestinationIn);
    painter.fillRect(QRectF(-1, -1, 3, 3), ramp);
}

// QPainter shares every fill of some height out to the thread pool and waits for it, unless it
// already runs there. A picture has dozens of fills, so it is handed over once, as a whole.
void renderInOneGo(QSvgRenderer& svg, Painter& painter, const QRectF& sheet) {
    constexpr int tallestUnshared = 32;
    const bool isShared = painter.visibleArea().height() > tallestUnshared;
    painter.paintWithQt([&](QPainter& qt) {
        if (!isShared)
            return svg.render(&qt, sheet);
        QSemaphore done;
        // The task borrows the semaphore, the renderer and the painter by reference. They stay
        // alive only because this thread waits below until the task is done.
        QThreadPool::globalInstance()->start([&] {
            svg.render(&qt, sheet);
            done.release();
        });
        done.acquire();
    });
}

} // namespace

PictureCache::PictureCache() = default;

PictureCache::~PictureCache() = default;

// Throws before anything is stored, so a failed path is read again the next time. The reference
// stays good when other pictures are added, since an unordered_map doesn't move its elements.
PictureCache::Picture& PictureCache::load(const std::string& path) {
    if (const auto known = pictures_.find(path); known != pictures_.end())
        return known->second;
    // The asset is read with the extension svg whatever the path says, but the path as given
    // remains the key.
    const auto source = readAsset(std::filesystem::path(path).replace_extension("svg").string());
    if (!source)
        throw std::runtime_error("There is no picture " + path);
    auto svg = std::make_unique<QSvgRenderer>(QByteArray::fromStdString(*source));
    if (!svg->isValid())
        throw std::runtime_error("The picture " + path + " doesn't parse");
    const QSizeF size = svg->defaultSize();
    return pictures_[path] = {std::move(svg), {size.width(), size.height()}};
}

Size PictureCache::sizeOf(const std::string& path) {
    return load(path).size;
}

Color PictureCache::colorOf(const std::string& path) {
    Picture& picture = load(path);
    // Rendered down to a single pixel the first time, and remembered with the picture from then
    // on.
    if (!picture.color)
        picture.color = stretched(path, 1, 1).at(0, 0);
    return *picture.color;
}

Bitmap PictureCache::stretched(const std::string& path, int width, int height) {
    // Comes before the check for an empty size, so that a missing picture throws even then.
    const Size own = sizeOf(path);
    if (width <= 0 || height <= 0)
        return {};
    return render({path, {0, 0, own.width, own.height}},
                  fromUnitSquare({0, 0, 1.0 * width, 1.0 * height}), {width, height}, {});
}

void PictureCache::draw(Painter& painter, const PictureLook& look, const Box& box) {
    const Transform placement = onGrid(painter.toDevice() * fromUnitSquare(box));
    const Box covered = placement.map(Box{0, 0, 1, 1});
    // render maps back through the frame, so one that can't be inverted has to be turned away
    // here.
    if (!placement.isRegular() || !isWithinReach(covered) ||
        !fromUnitSquare(look.frame).isRegular())
        return;
    QRect area = pixelsTouching(covered);
    // A picture of 1000 by 1000 is still rendered whole. Beyond the limits the area is cut to what
    // is visible, so its key can change as the picture slides across the edge.
    if (covered.width() * covered.height() > wholeRenderingLimit ||
        std::max(area.width(), area.height()) > 4096)
        area &= painter.visibleArea();
    if (area.isEmpty())
        return;

    // Relative to the area, a picture that has moved by whole pixels has the same placement as
    // before, and so finds its old rendering.
    const Transform inArea = relativeTo(area, placement);
    painter.setToDevice({});
    // The tint's alpha goes into the opacity and isn't part of the key, so a picture that fades
    // needs only one rendering.
    painter.setOpacity(painter.opacity() * toQt(look.tint).alphaF());
    painter.drawImage(area.topLeft(), imageOver(rendering(look, inArea, area.size())));
}

Bitmap& PictureCache::rendering(const PictureLook& look, const Transform& placement, QSize size) {
    const auto& [across, down, origin] = placement;
    const LinearWipe wipe = look.wipe.value_or(LinearWipe{});
    // Whatever changes the result of render must be in the key, or an outdated bitmap would be
    // shown.
    Key key{look.path,
            {1.0 * size.width(), 1.0 * size.height(), across.x, across.y, down.x, down.y, origin.x,
             origin.y, look.frame.left, look.frame.top, look.frame.right, look.frame.bottom,
             1.0 * toQt(look.tint).rgb(), wipe.direction.x, wipe.direction.y, wipe.smoothness,
             wipe.progress}};
    if (const auto kept = index_.find(key); kept != index_.end()) {
        // Splicing moves the entry to the front without invalidating the iterators in the index.
        renderings_.splice(renderings_.begin(), renderings_, kept->second);
        return renderings_.front().bitmap;
    }

    Bitmap spare = spareFor(look.path, size);
    renderings_.push_front({key, render(look, placement, size, std::move(spare))});
    index_[std::move(key)] = renderings_.begin();
    bytesKept_ += bytesOf(renderings_.front().bitmap);
    // The newest rendering stays even if it exceeds the budget alone, because its reference is
    // about to be returned.
    while (bytesKept_ > byteBudget && renderings_.size() > 1)
        forget(std::prev(renderings_.end()));
    return renderings_.front().bitmap;
}

Bitmap PictureCache::spareFor(const std::string& path, QSize size) {
    if (!isLarge(size))
        return {};
    int kept = 0;
    auto oldest = renderings_.end();
    // The list runs from the last used to the oldest, so the last match is the one to give up.
    for (auto rendering = renderings_.begin(); rendering != renderings_.end(); ++rendering) {
        if (rendering->key.first == path &&
            isLarge({rendering->bitmap.width, rendering->bitmap.height})) {
            ++kept;
            oldest = rendering;
        }
    }
    if (kept < largeRenderingsKept)
        return {};
    Bitmap spare = forget(oldest);
    // A picture that grows as it is zoomed gets room for the next few sizes, whose pages are only
    // touched when they are used.
    const auto needed = static_cast<std::size_t>(size.width()) * size.height();
    // For 1000 by 800 pixels, room for 1,200,000 is reserved. The old memory is released first, so
    // that its contents aren't copied and both aren't held at once.
    if (spare.pixels.capacity() < needed) {
        spare.pixels = {};
        spare.pixels.reserve(needed + needed / 2);
    }
    return spare;
}

Bitmap PictureCache::forget(std::list<Rendering>::iterator rendering) {
    // The size is read before the pixels are moved out, and the key is used before its entry is
    // erased.
    bytesKept_ -= bytesOf(rendering->bitmap);
    index_.erase(rendering->key);
    Bitmap bitmap = std::move(rendering->bitmap);
    renderings_.erase(rendering);
    return bitmap;
}

Bitmap PictureCache::render(const PictureLook& look, const Transform& placement, QSize size,
                            Bitmap spare) {
    const Picture& picture = load(look.path);
    Bitmap bitmap{size.width(), size.height(), std::move(spare.pixels)};
    // Reused memory still holds the old picture, so every pixel is cleared. With enough capacity
    // this allocates nothing.
    bitmap.pixels.assign(static_cast<std::size_t>(size.width()) * size.height(), 0);
    {
        Painter painter(bitmap);
        painter.setToDevice(placement);
        // The whole sheet is laid out so that the frame fills the unit square.
        const Transform frame = fromUnitSquare(look.frame);
        // With a frame from 50 to 100 in a picture 200 wide, the sheet runs from -1 to 3, and the
        // frame falls on 0 to 1.
        const QRectF sheet(toQt(frame.unmap({})),
                           toQt(frame.unmap({picture.size.width, picture.size.height})));
        // A smaller frame leaves parts of the sheet outside the unit square, which the clip cuts
        // off.
        if (look.frame.size() != picture.size)
            painter.setClipRect(QRectF(0, 0, 1, 1));
        renderInOneGo(*picture.svg, painter, sheet);
        if (look.wipe)
            applyWipe(painter, *look.wipe);
    }
    if (const QRgb tint = toQt(look.tint).rgb(); tint != qRgb(255, 255, 255))
        applyTint(bitmap, tint);
    return bitmap;
}

} // namespace quibra
