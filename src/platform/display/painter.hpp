// What display objects draw with. This header includes Qt, so only the platform includes it.
#pragma once

#include "platform/core/color.hpp"
#include "platform/display/transform.hpp"

#include <QImage>
#include <QPainter>

#include <cstdint>
#include <span>

namespace quibra {

struct Bitmap;

// While an object draws, the world transform leads from its own coordinates to device pixels, and
// the opacity holds its alpha and that of its groups. An object that changes the clip, the render
// hints or the composition mode puts them back.
class Painter : public QPainter {
public:
    explicit Painter(Bitmap& target);
    ~Painter();

    Transform toDevice() const;
    void setToDevice(const Transform& transform);

    // The device pixels that may be drawn on.
    const QRect& visibleArea() const { return visibleArea_; }
    void setVisibleArea(const QRect& area);

    // Lays premultiplied pixels over a row of the device, from a pixel rightwards and as far as
    // they are in the visible area. Transform and opacity don't apply.
    void blendRow(QPoint start, std::span<const std::uint32_t> pixels);
    // The same for one colour, with a share of 0 to 255 for each pixel. All must be visible.
    void blendShares(QPoint start, std::span<const std::uint8_t> shares, std::uint32_t pixel);
    // The same for one colour, so many pixels long. All must be visible.
    void blendRun(QPoint start, int length, std::uint32_t pixel);

    // A colour at the painter's opacity, premultiplied.
    std::uint32_t pixelOf(Color color) const;

private:
    std::uint32_t* pixelAt(QPoint point) const;

    Bitmap& target_;
    QImage image_;
    QRect visibleArea_;
};

// An image that shares the bitmap's pixels.
QImage imageOver(Bitmap& bitmap);

// Beyond this many device pixels from the origin, Qt's rasteriser is neither exact nor quick.
constexpr double deviceReach = 4e6;

bool isWithinReach(const Box& device);
// The pixels that a finite box of the device touches, and those whose centres it holds.
QRect pixelsTouching(const Box& device);
QRect pixelsNearest(const Box& device);

// Makes a transform that leads to the device lead to the pixels of an area of it.
inline Transform relativeTo(const QRect& area, const Transform& toDevice) {
    return toDevice.movedBy({-1.0 * area.left(), -1.0 * area.top()});
}

inline QPointF toQt(Point point) {
    return {point.x, point.y};
}

inline QRectF toQt(const Box& box) {
    return {box.left, box.top, box.width(), box.height()};
}

inline QTransform toQt(const Transform& map) {
    return {map.across.x, map.across.y, map.down.x, map.down.y, map.origin.x, map.origin.y};
}

QColor toQt(Color color);

inline Box toBox(const QRectF& rect) {
    return {rect.left(), rect.top(), rect.right(), rect.bottom()};
}

} // namespace quibra
