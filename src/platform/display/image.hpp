// A picture from the app's assets, sharp at any size.
#pragma once

#include "platform/core/color.hpp"
#include "platform/display/displayObject.hpp"

#include <string>

namespace quibra {

// Fades a picture out along a direction of its own coordinates. The progress is the share of it
// that shows in full, and the smoothness the share of the rest over which it fades to nothing.
struct LinearWipe {
    Point direction;
    double smoothness = 0;
    double progress = 0;

    bool operator==(const LinearWipe&) const = default;
};

// Pictures are asked for as "images/name.png" and drawn from the SVG of that name. Asking for one
// that is missing or doesn't parse is a bug, and throws.
class Image : public DisplayObject {
public:
    // At the picture's own size.
    Image(Stage& stage, std::string path);
    // Stretched to a size.
    Image(Stage& stage, std::string path, Size size);

    const std::string& path() const { return path_; }
    // Shows another picture at the same size.
    void setPath(std::string path);
    // Shows only one frame of a sheet, given in the picture's own points, and takes its size.
    void setFrame(Box frame);

    Size size() const { return size_; }
    void setSize(Size size);
    // The other side follows the picture's own proportions.
    void fitWidth(double width);
    void fitHeight(double height);
    // Which place of the picture is its origin; the centre at first.
    void setAnchor(Point anchor);

    // Multiplies every pixel.
    Color tint() const { return tint_; }
    void setTint(Color tint);
    void setWipe(LinearWipe wipe);

    Box localBounds() const override;

protected:
    void draw(Painter& painter) const override;

private:
    std::string path_;
    Box frame_;
    Size size_;
    Point anchor_ = anchors::centre;
    Color tint_ = colors::white;
    std::optional<LinearWipe> wipe_;
};

} // namespace quibra
