/*
 * Keeps a string with its style and makes a layout from them only when a size, a box or a drawing
 * asks for one. The layout is measured in ems, so it is dropped only when the text or its wrapping
 * changes, and fromEms() scales it for the bounds, the pixel anchor and the drawing alike.
 */
#include "platform/display/text.hpp"

#include "platform/core/strings.hpp"
#include "platform/display/renderCaches.hpp"
#include "platform/display/stage.hpp"
#include "platform/display/textLayout.hpp"

namespace quibra {

Text::Text(Stage& stage, std::string text, TextStyle style)
    : DisplayObject(stage), text_(std::move(text)), style_(style) {
    setCached(true);
}

Text::~Text() = default;

void Text::setText(std::string text) {
    if (change(text_, std::move(text)))
        layout_.reset();
}

void Text::setTextShortened(std::string text, double widthLimit) {
    // Measured unwrapped. A text 200 points wide with a limit of 150 is passed to shortened() with
    // a share of 0.75.
    const double width = TextLayout(text, style_.font, style_.align, 0).size().width * style_.size;
    setText(width > widthLimit ? shortened(text, widthLimit / width) : std::move(text));
}

void Text::shortenToHeight(double heightLimit) {
    const std::string whole = text_;
    const std::string least = shortened(whole, 0);
    // Every try cuts the whole text anew, not the last result. The shortest cut ends the loop even
    // if it is still too high.
    for (double share = 1; size().height > heightLimit && text_ != least;) {
        // Far too long a text is halved; the last steps are small, so as to keep all that fits.
        share *= size().height > 4 * heightLimit ? 0.5 : 0.95;
        setText(shortened(whole, share));
    }
}

void Text::setColor(Color color) {
    change(style_.color, color);
}

void Text::setFontSize(double size) {
    // Wrapping depends on the width in ems: 200 points are 12.5 ems at size 16 but 10 at size 20.
    // An unwrapped layout fits every size.
    if (change(style_.size, size) && style_.wrapWidth > 0)
        layout_.reset();
}

void Text::setWrapWidth(double width) {
    if (change(style_.wrapWidth, width))
        layout_.reset();
}

void Text::setAnchor(Point anchor) {
    change(anchor_, anchor);
}

const TextLayout& Text::layout() const {
    if (!layout_) {
        // A font size of 0 makes this infinite or not a number, which is then replaced by 0,
        // meaning no wrapping.
        const double wrapWidth = style_.wrapWidth / style_.size;
        layout_ = std::make_unique<TextLayout>(text_, style_.font, style_.align,
                                               std::isnormal(wrapWidth) ? wrapWidth : 0);
    }
    return *layout_;
}

Size Text::size() const {
    const Size size = layout().size() * style_.size;
    return {style_.wrapWidth > 0 ? style_.wrapWidth : size.width, size.height};
}

Box Text::localBounds() const {
    return anchoredBox(size(), anchor_);
}

Transform Text::fromEms() const {
    return Transform::placing(localBounds().at(anchors::topLeft), {style_.size, style_.size}, 0);
}

Box Text::inkBounds() const {
    return fromEms().map(layout().inkBounds());
}

// An icon has no baseline to keep sharp, and is better left in the very middle of its frame.
std::optional<Point> Text::pixelAnchor() const {
    if (style_.font == Font::Icons)
        return std::nullopt;
    return fromEms().map(Point{0, layout().ascent()});
}

void Text::draw(Painter& painter) const {
    painter.setToDevice(painter.toDevice() * fromEms());
    layout().draw(painter, stage().caches().paths, style_.color);
}

} // namespace quibra
