// What a stage keeps from frame to frame in order to draw quickly.
#pragma once

#include "platform/display/lineRasteriser.hpp"
#include "platform/display/pathRasteriser.hpp"
#include "platform/display/pictureCache.hpp"
#include "platform/display/sprite.hpp"

namespace quibra {

struct RenderCaches {
    PictureCache pictures;
    LineRasteriser lines;
    PathRasteriser paths;
    SpritePool sprites;
};

} // namespace quibra
