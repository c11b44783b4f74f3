/*
 * Draws on a bitmap in two ways: through a QPainter, which applies transform, clip and opacity,
 * and by writing blended pixels straight into the bitmap's memory, which applies none of them.
 * Both reach the same pixels, since the QImage under the QPainter wraps the bitmap's buffer. The
 * visible area is therefore kept twice, as Qt's clip and as a rectangle for the direct writes. The
 * helpers at the end turn boxes and colours into Qt's.
 */
#include "platform/display/painter.hpp"

#include "platform/display/bitmap.hpp"
#include "platform/display/pixels.hpp"

#include <cstring>

namespace quibra {
namespace {

int toPixel(double whole) {
    // Clamped before the cast, because converting a double that doesn't fit an int is undefined.
    return static_cast<int>(std::clamp(whole, -deviceReach, deviceReach));
}

QRect between(double left, double top, double right, double bottom) {
    // QRect's second corner is its last pixel, hence the - 1: edges 10 and 13 give pixels 10 to
    // 12.
    return {QPoint(toPixel(left), toPixel(top)), QPoint(toPixel(right) - 1, toPixel(bottom) - 1)};
}

// Costs next to nothing.
void clearVectorRegisters() {
#if defined(__x86_64__) && !defined(__AVX__)
    // The instruction doesn't exist on processors without AVX, so it is run only after asking.
    if (__builtin_cpu_supports("avx"))
        asm volatile("vzeroupper");
#endif
}

} // namespace

Painter::Painter(Bitmap& target)
    : target_(target), image_(imageOver(target)), qt_(&image_), visibleArea_(image_.rect()) {
    // Images are never scaled, and only without smoothing does Qt copy their pixels directly.
    qt_.setRenderHints(QPainter::Antialiasing | QPainter::TextAntialiasing);
}

void Painter::paintOn(QPaintDevice& device, const std::function<void(QPainter&)>& paint) {
    {
        // The inner scope ends the painter, and with it Qt's work, before the registers are
        // cleared.
        QPainter qt(&device);
        paint(qt);
    }
    clearVectorRegisters();
}

Transform Painter::toDevice() const {
    const QTransform& world = qt_.worldTransform();
    return {{world.m11(), world.m12()}, {world.m21(), world.m22()}, {world.dx(), world.dy()}};
}

void Painter::setToDevice(const Transform& transform) {
    qt_.setWorldTransform(toQt(transform));
}

void Painter::setVisibleArea(const QRect& area) {
    visibleArea_ = area;
    const QTransform world = qt_.worldTransform();
    // setClipRect() reads its rectangle through the world transform, but the area is in device
    // pixels, so the transform is set aside meanwhile.
    qt_.setWorldTransform({});
    qt_.setClipRect(area);
    qt_.setWorldTransform(world);
}

void Painter::fill(Color color) {
    imageOver(target_).fill(toQt(color));
    clearVectorRegisters();
}

void Painter::fillRect(const QRectF& area, const QColor& color) {
    qt_.fillRect(area, color);
    clearVectorRegisters();
}

void Painter::fillRect(const QRectF& area, const QBrush& brush) {
    qt_.fillRect(area, brush);
    clearVectorRegisters();
}

void Painter::drawRoundedRect(const QRectF& area, double xRadius, double yRadius) {
    qt_.drawRoundedRect(area, xRadius, yRadius);
    clearVectorRegisters();
}

void Painter::drawImage(const QPointF& corner, const QImage& image) {
    qt_.drawImage(corner, image);
    clearVectorRegisters();
}

void Painter::paintWithQt(const std::function<void(QPainter&)>& paint) {
    paint(qt_);
    clearVectorRegisters();
}

void Painter::blendRow(QPoint start, std::span<const std::uint32_t> pixels) {
    if (start.y() < visibleArea_.top() || start.y() > visibleArea_.bottom())
        return;
    const int left = std::max(start.x(), visibleArea_.left());
    const int right =
        std::min(start.x() + static_cast<int>(pixels.size()), visibleArea_.right() + 1);
    if (left >= right)
        return;
    std::uint32_t* const back = pixelAt({left, start.y()});
    // A row that starts 3 pixels left of the area skips its first 3 pixels.
    const std::uint32_t* const front = &pixels[left - start.x()];
    // Opaque pixels need no branch of their own: the blend leaves them as they are.
    constexpr int stride = sizeof(FourPixels) / sizeof(std::uint32_t);
    int x = 0;
    for (; x + stride <= right - left; x += stride) {
        FourPixels fronts;
        FourPixels backs;
        std::memcpy(&fronts, front + x, sizeof fronts);
        std::memcpy(&backs, back + x, sizeof backs);
        backs = pixelsOver(fronts, backs);
        std::memcpy(back + x, &backs, sizeof backs);
    }
    for (; x < right - left; ++x)
        back[x] = pixelOver(front[x], back[x]);
}

void Painter::blendShares(QPoint start, std::span<const std::uint8_t> shares, std::uint32_t pixel) {
    std::uint32_t* back = pixelAt(start);
    for (const std::uint8_t share : shares) {
        if (share != 0)
            *back = pixelOver(fadedPixel(pixel, share), *back);
        ++back;
    }
}

void Painter::blendRun(QPoint start, int length, std::uint32_t pixel) {
    std::uint32_t* back = pixelAt(start);
    // The compiler turns a stride of fixed length into vector instructions.
    constexpr int stride = 8;
    for (; length >= stride; length -= stride, back += stride) {
        // An alpha of 255 hides what is behind, so the pixels are simply set.
        if (pixel >= 0xFF000000) {
            std::fill_n(back, stride, pixel);
        } else {
            for (int index = 0; index < stride; ++index)
                back[index] = pixelOver(pixel, back[index]);
        }
    }
    for (; length > 0; --length, ++back)
        *back = pixelOver(pixel, *back);
}

std::uint32_t Painter::pixelOf(Color color) const {
    // Alpha is capped before the opacity applies: 1.5 at an opacity of 0.5 gives 0.5, not 0.75.
    return qPremultiply(toQt(color.withAlpha(std::min(color.alpha, 1.0) * opacity())).rgba());
}

std::uint32_t* Painter::pixelAt(QPoint point) const {
    return target_.pixels.data() + static_cast<std::size_t>(point.y()) * target_.width + point.x();
}

QImage imageOver(Bitmap& bitmap) {
    // The image doesn't own the pixels, so the bitmap must outlive it and keep its buffer in
    // place.
    return {reinterpret_cast<uchar*>(bitmap.pixels.data()), bitmap.width, bitmap.height,
            QImage::Format_ARGB32_Premultiplied};
}

bool isWithinReach(const Box& device) {
    // A NaN edge fails its comparison and so counts as out of reach.
    return device.left > -deviceReach && device.top > -deviceReach && device.right < deviceReach &&
           device.bottom < deviceReach;
}

QRect pixelsTouching(const Box& device) {
    // Edges at 1.2 and 3.1 touch pixels 1 to 3; pixelsNearest() gives 1 and 2.
    return between(std::floor(device.left), std::floor(device.top), std::ceil(device.right),
                   std::ceil(device.bottom));
}

QRect pixelsNearest(const Box& device) {
    const auto nearest = [](double edge) { return std::floor(edge + 0.5); };
    return between(nearest(device.left), nearest(device.top), nearest(device.right),
                   nearest(device.bottom));
}

QColor toQt(Color color) {
    const auto level = [](double channel) {
        return channel > 0 ? static_cast<int>(std::lround(std::min(channel, 1.0) * 255)) : 0;
    };
    return {level(color.red), level(color.green), level(color.blue), level(color.alpha)};
}

} // namespace quibra
