// The SVG pictures of the assets, each parsed once, and their recent renderings. A picture is
// always rendered for the very pixels that it covers, so it is never scaled as a bitmap.
#pragma once

#include "platform/display/bitmap.hpp"
#include "platform/display/image.hpp"
#include "platform/display/painter.hpp"

#include <array>
#include <list>
#include <map>
#include <memory>
#include <unordered_map>

class QSvgRenderer;

namespace quibra {

// What is shown of a picture, and how.
struct PictureLook {
    const std::string& path;
    Box frame; // in the picture's own points
    Color tint = colors::white;
    std::optional<LinearWipe> wipe;
};

// Every function throws when the picture is missing or doesn't parse.
class PictureCache {
public:
    PictureCache();
    ~PictureCache();

    Size sizeOf(const std::string& path);
    Color colorOf(const std::string& path);
    Bitmap stretched(const std::string& path, int width, int height);

    // Fills a box of the painter's coordinates.
    void draw(Painter& painter, const PictureLook& look, const Box& box);

private:
    struct Picture {
        std::unique_ptr<QSvgRenderer> svg;
        Size size;
        std::optional<Color> color;
    };
    // The path, and every number that decides the pixels.
    using Key = std::pair<std::string, std::array<double, 17>>;
    struct Rendering {
        Key key;
        Bitmap bitmap;
    };

    Picture& load(const std::string& path);
    // `placement` leads from the unit square to the pixels of the result.
    Bitmap& rendering(const PictureLook& look, const Transform& placement, QSize size);
    // Into the memory of `spare`, which may be empty.
    Bitmap render(const PictureLook& look, const Transform& placement, QSize size, Bitmap spare);
    // A picture being zoomed is asked for at a new size in every frame. Only its last two large
    // renderings are kept, and the older gives its memory to the next: fresh memory is slow.
    Bitmap spareFor(const std::string& path, QSize size);
    Bitmap forget(std::list<Rendering>::iterator rendering);

    std::unordered_map<std::string, Picture> pictures_;
    std::list<Rendering> renderings_; // the last used first
    std::map<Key, std::list<Rendering>::iterator> index_;
    std::size_t bytesKept_ = 0;
};

} // namespace quibra
