// What display objects draw with. This header includes Qt, so only the platform includes it.
#pragma once

#include "platform/core/color.hpp"
#include "platform/display/transform.hpp"

#include <QImage>
#include <QPainter>

#include <cstdint>
#include <functional>
#include <span>

namespace quibra {

struct Bitmap;

// While an object draws, the world transform leads from its own coordinates to device pixels, and
// the opacity holds its alpha and that of its groups. An object that changes the clip, the render
// hints or the composition mode puts them back.
//
// Every call into Qt's painting goes through here. Some of Qt's fills return with the upper halves
// of the AVX registers still in use, and until those are cleared, ordinary floating-point code runs
// up to four times slower: the painter clears them whenever Qt returns from a fill.
class Painter {
public:
    explicit Painter(Bitmap& target);

    // Qt's painting on something other than a bitmap, such as a window.
    static void paintOn(QPaintDevice& device, const std::function<void(QPainter&)>& paint);

    Transform toDevice() const;
    void setToDevice(const Transform& transform);

    // The device pixels that may be drawn on.
    const QRect& visibleArea() const { return visibleArea_; }
    void setVisibleArea(const QRect& area);

    void save() { qt_.save(); }
    void restore() { qt_.restore(); }
    double opacity() const { return qt_.opacity(); }
    void setOpacity(double opacity) { qt_.setOpacity(opacity); }
    void scale(double across, double down) { qt_.scale(across, down); }
    void translate(const QPointF& offset) { qt_.translate(offset); }
    void setPen(const QPen& pen) { qt_.setPen(pen); }
    void setBrush(const QBrush& brush) { qt_.setBrush(brush); }
    void setClipRect(const QRectF& area, Qt::ClipOperation operation = Qt::ReplaceClip) {
        qt_.setClipRect(area, operation);
    }
    void setCompositionMode(QPainter::CompositionMode mode) { qt_.setCompositionMode(mode); }

    // Fills the whole device with one colour.
    void fill(Color color);
    void fillRect(const QRectF& area, const QColor& color);
    void fillRect(const QRectF& area, const QBrush& brush);
    void drawRoundedRect(const QRectF& area, double xRadius, double yRadius);
    void drawImage(const QPointF& corner, const QImage& image);
    // Any other painting of Qt's.
    void paintWithQt(const std::function<void(QPainter&)>& paint);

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
    QPainter qt_;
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
