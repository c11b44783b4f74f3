// Where the content lies in a window: as large as fits, in its own proportions, centred.
#pragma once

#include "platform/core/geometry.hpp"

namespace quibra {

struct Viewport {
    Viewport(Size content, Size window)
        : scale(std::min(window.width / content.width, window.height / content.height)),
          origin{(window.width - content.width * scale) / 2,
                 (window.height - content.height * scale) / 2} {}

    Point toContent(Point inWindow) const { return (inWindow - origin) / scale; }
    Point toWindow(Point inContent) const { return inContent * scale + origin; }

    double scale; // window units to the point
    Point origin;
};

} // namespace quibra
