// A text shaped and broken into lines. Lengths are in ems, so one layout serves every size.
#pragma once

#include "platform/display/pathRasteriser.hpp"
#include "platform/display/text.hpp"

#include <QGlyphRun>
#include <QPainterPath>

#include <vector>

namespace quibra {

class TextLayout {
public:
    // A wrap width of 0 breaks lines only where the text says.
    TextLayout(const std::string& text, Font font, Align align, double wrapWidth);

    Size size() const { return {width_, lineHeight_ * static_cast<double>(lines_.size())}; }
    // From the top to the first baseline.
    double ascent() const { return ascent_; }
    // Glyphs may reach beyond the lines' boxes.
    Box inkBounds() const;

    // The painter's coordinates are ems from the top-left corner.
    void draw(Painter& painter, PathRasteriser& rasteriser, Color color) const;

private:
    struct TextLine {
        QList<QGlyphRun> glyphs;
        double width = 0;
        double left = 0;
        double shapedBaseline = 0;    // where the glyphs' own positions have it
        mutable QPainterPath outline; // made when the line is first drawn
    };

    // Adds lines from the start of a paragraph, and tells how much of it they hold.
    qsizetype addLines(QStringView paragraph, const QFont& font, double wrapWidth);

    std::vector<TextLine> lines_;
    double width_ = 0;
    double ascent_ = 0;
    double lineHeight_ = 0;
};

} // namespace quibra
