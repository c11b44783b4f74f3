// The whole screen: the root of the display tree, its picture and its hit test.
#pragma once

#include "platform/core/graveyard.hpp"
#include "platform/display/bitmap.hpp"
#include "platform/display/group.hpp"

#include <string_view>

namespace quibra {

struct RenderCaches;

class Stage {
public:
    Stage(Size size, Graveyard& graveyard);
    ~Stage();

    // The content size in points, fixed at start.
    Size size() const { return size_; }
    Group& root() { return *root_; }

    // The objects under a screen point, from front to back. Groups themselves are never hit.
    std::vector<DisplayObject*> objectsAt(Point screen) const;

    // Whether anything that can be seen has changed since the last render.
    bool needsRedraw() const { return needsRedraw_; }
    // Draws everything, at so many pixels to the point, and resizes the bitmap to fit.
    void render(Bitmap& target, double density);
    // The colour that is drawn at a screen point.
    Color sampleColor(Point screen);

    // The own size of a picture of the assets.
    Size pictureSize(const std::string& path);
    // A picture drawn into so many pixels.
    Bitmap picture(const std::string& path, int width, int height);

    RenderCaches& caches() { return *caches_; }

private:
    friend class DisplayObject;
    friend class Group;

    void paint(Bitmap& target, const Transform& toDevice);

    Size size_;
    Graveyard& graveyard_;
    bool needsRedraw_ = true;
    std::unique_ptr<RenderCaches> caches_;
    std::unique_ptr<Group> root_;
};

} // namespace quibra
