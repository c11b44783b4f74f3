#include "platform/display/textLayout.hpp"

#include "platform/display/fonts.hpp"

#include <QFontMetricsF>
#include <QRawFont>
#include <QTextLayout>

namespace quibra {
namespace {

// Text is shaped at this size, which is large enough for Qt's rounding not to show.
constexpr int shapingSize = 256;
// Qt's time grows with the square of a paragraph's length and its fixed-point widths overflow, so
// it gets so many characters at a time. Even a line that is not to be wrapped ends there.
constexpr qsizetype longestPiece = 2000;
constexpr double longestLine = 30'000; // ems
// How far glyphs may reach out of their line, in ems.
constexpr double overhang = 0.5;

// The icon font has blank stand-ins for some ordinary characters, and its lines are set for icons.
Font fontFor(const QString& text, Font wanted) {
    const auto isIcon = [](QChar letter) { return letter.category() == QChar::Other_PrivateUse; };
    return wanted == Font::Icons && std::ranges::none_of(text, isIcon) ? Font::Roboto : wanted;
}

QStringList paragraphsOf(QString text) {
    return text.replace("\r\n", "\n").replace('\r', '\n').replace('\t', ' ').split('\n');
}

double shareOfSlack(Align align) {
    return align == Align::Left ? 0 : align == Align::Centre ? 0.5 : 1;
}

QPainterPath outlineOf(const QList<QGlyphRun>& runs) {
    QPainterPath outline;
    for (const QGlyphRun& run : runs) {
        const QRawFont font = run.rawFont();
        const QList<quint32> glyphs = run.glyphIndexes();
        const QList<QPointF> positions = run.positions();
        for (qsizetype index = 0; index < glyphs.size(); ++index)
            outline.addPath(font.pathForGlyph(glyphs[index]).translated(positions[index]));
    }
    return outline;
}

} // namespace

TextLayout::TextLayout(const std::string& text, Font font, Align align, double wrapWidth) {
    const QString letters = QString::fromStdString(text);
    const QFont face = toQt(fontFor(letters, font), shapingSize);
    const QFontMetricsF metrics(face);
    ascent_ = metrics.ascent() / shapingSize;
    lineHeight_ = metrics.height() / shapingSize;

    for (QStringView paragraph : paragraphsOf(letters)) {
        do {
            paragraph = paragraph.mid(addLines(paragraph, face, wrapWidth));
        } while (!paragraph.isEmpty());
    }
    width_ = wrapWidth > 0 ? wrapWidth : std::ranges::max(lines_, {}, &TextLine::width).width;
    for (TextLine& line : lines_)
        line.left = (width_ - line.width) * shareOfSlack(align);
}

qsizetype TextLayout::addLines(QStringView paragraph, const QFont& font, double wrapWidth) {
    QTextOption option(Qt::AlignLeft | Qt::AlignAbsolute);
    option.setUseDesignMetrics(true);
    option.setWrapMode(QTextOption::WrapAtWordBoundaryOrAnywhere);
    if (wrapWidth <= 0)
        option.setFlags(QTextOption::IncludeTrailingSpaces);
    QTextLayout layout(paragraph.left(longestPiece).toString(), font);
    layout.setTextOption(option);
    layout.setCacheEnabled(true);

    // The slack lets a text fit a wrap width that was taken from its own width.
    const double limit = (wrapWidth > 0 ? std::min(wrapWidth, longestLine) : longestLine) + 0.001;
    layout.beginLayout();
    for (QTextLine line = layout.createLine(); line.isValid(); line = layout.createLine())
        line.setLineWidth(limit * shapingSize);
    layout.endLayout();

    // The last line of a piece may go on in the next.
    const bool goesOn = paragraph.size() > longestPiece && layout.lineCount() > 1;
    const int lineCount = layout.lineCount() - (goesOn ? 1 : 0);
    for (int index = 0; index < lineCount; ++index) {
        const QTextLine line = layout.lineAt(index);
        lines_.push_back({.glyphs = line.glyphRuns(),
                          .width = line.naturalTextWidth() / shapingSize,
                          .shapedBaseline = line.ascent() / shapingSize});
    }
    return goesOn ? layout.lineAt(lineCount).textStart() : layout.text().size();
}

Box TextLayout::inkBounds() const {
    Box ink{0, 0, width_, size().height};
    for (const TextLine& line : lines_)
        ink = ink.joined({line.left, 0, line.left + line.width, 0});
    return ink.widened(overhang, overhang);
}

void TextLayout::draw(Painter& painter, PathRasteriser& rasteriser, Color color) const {
    const Transform toDevice = painter.toDevice();
    const Box visible = toBox(painter.visibleArea());
    double top = 0;
    for (const TextLine& line : lines_) {
        const Box box{line.left, top, line.left + line.width, top + lineHeight_};
        const Box ink = toDevice.map(box.widened(overhang, overhang));
        if (ink.intersects(visible)) {
            const Point origin{line.left, top + ascent_ - line.shapedBaseline};
            painter.setToDevice(toDevice *
                                Transform::placing(origin, Point{1, 1} / shapingSize, 0));
            if (line.outline.isEmpty())
                line.outline = outlineOf(line.glyphs);
            rasteriser.fill(painter, line.outline, color);
        }
        top += lineHeight_;
    }
}

} // namespace quibra
