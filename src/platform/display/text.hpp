// Text in one of the app's embedded fonts, on one line or wrapped.
#pragma once

#include "platform/core/color.hpp"
#include "platform/display/displayObject.hpp"

#include <string>
#include <string_view>

namespace quibra {

class TextLayout;

enum class Font { Roboto, RobotoLight, RobotoBold, ArchitectsDaughter, IndieFlower, Icons };

// The font that a model file names ("Roboto-Bold", "IndieFlower.ttf"); Roboto for an unknown name.
Font fontNamed(std::string_view name);

enum class Align { Left, Centre, Right };

struct TextStyle {
    Font font = Font::Roboto;
    double size = 16; // the em, in points
    Color color = colors::black;
    Align align = Align::Centre;
    double wrapWidth = 0; // 0: lines break only where the text says
};

// Its box is as wide as the wrap width, or else as its longest line, and at least one line high.
// The box is the same at every zoom and pixel density.
class Text : public DisplayObject {
public:
    Text(Stage& stage, std::string text, TextStyle style);
    ~Text() override;

    const std::string& text() const { return text_; }
    void setText(std::string text);
    // Sets the text, cut short with "..." by the share that it is wider than the limit.
    void setTextShortened(std::string text, double widthLimit);
    // Cuts the text short with "...", keeping as much as fits in the height at the wrap width.
    void shortenToHeight(double heightLimit);

    const TextStyle& style() const { return style_; }
    void setColor(Color color);
    void setFontSize(double size);
    void setWrapWidth(double width);
    // Which place of the box is the text's origin; the centre at first.
    void setAnchor(Point anchor);

    Size size() const;
    Box localBounds() const override;

protected:
    void draw(Painter& painter) const override;
    Box inkBounds() const override;
    std::optional<Point> pixelAnchor() const override;

private:
    const TextLayout& layout() const;
    Transform fromEms() const;

    std::string text_;
    TextStyle style_;
    Point anchor_ = anchors::centre;
    mutable std::unique_ptr<TextLayout> layout_; // made when first needed
};

} // namespace quibra
