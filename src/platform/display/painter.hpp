// What display objects draw with. This header includes Qt, so only the platform includes it.
#pragma once

#include "platform/core/color.hpp"
#include "platform/core/geometry.hpp"

#include <QPainter>

namespace quibra {

// While an object draws, the world transform leads from its own coordinates to device pixels, and
// the opacity holds its alpha and that of its groups.
class Painter : public QPainter {
public:
    using QPainter::QPainter;
};

inline QPointF toQt(Point point) {
    return {point.x, point.y};
}

inline QRectF toQt(const Box& box) {
    return {box.left, box.top, box.width(), box.height()};
}

QColor toQt(Color color);

} // namespace quibra
