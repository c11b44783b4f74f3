// What a stage keeps from frame to frame in order to draw quickly.
#pragma once

#include "platform/display/pictureCache.hpp"
#include "platform/display/sprite.hpp"

namespace quibra {

struct RenderCaches {
    PictureCache pictures;
    SpareBitmaps spareBitmaps;
};

} // namespace quibra
