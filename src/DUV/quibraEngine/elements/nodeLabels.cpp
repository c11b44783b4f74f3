/*
 * Creates and updates the two optional texts of a node. A null pointer marks a text that the kind
 * lacks, and the placing and setting methods then do nothing, so callers need not ask first. The
 * value label takes its place from the title, so placeTitle must run again after the title
 * changes.
 */
#include "DUV/quibraEngine/elements/nodeLabels.hpp"

#include "platform/core/strings.hpp"
#include "platform/display/group.hpp"
#include "platform/display/text.hpp"

namespace quibra {
namespace {

// A file may hold a title of any length, and drawing it all would take minutes.
std::string drawable(const std::string& title) {
    constexpr std::size_t longest = 500;
    return shortenedTo(title, longest);
}

} // namespace

Text& NodeLabels::addTitle(const std::string& title, Font font, double fontSize) {
    title_ = &visual_.add<Text>(drawable(title), TextStyle{font, fontSize * textScale_});
    return *title_;
}

Text& NodeLabels::addValueLabel(const std::string& value, double fontSize, double sizeFactor) {
    // With a factor of 0.8, a font size of 20 and a text scale of 1.5, the label's size is 24.
    const double size = sizeFactor * fontSize * textScale_;
    valueLabel_ =
        &visual_.add<Text>(value, TextStyle{Font::Roboto, size, colors::black.withAlpha(0.7)});
    // Anchored at its top, so that the position set in placeTitle is where the label begins.
    valueLabel_->setAnchor(anchors::top);
    valueLabel_->setVisible(false);
    return *valueLabel_;
}

void NodeLabels::placeTitle(const std::string& title, Point place, double gap) {
    if (!title_)
        return;
    title_->setText(drawable(title));
    title_->setPosition(place);
    // The title's bounds are read only after its new text and place are set, since both decide
    // where its bottom lies.
    if (valueLabel_)
        valueLabel_->setPosition({title_->x(), title_->bounds().bottom + gap});
}

void NodeLabels::setValueShown(bool shown) {
    if (valueLabel_)
        valueLabel_->setVisible(shown);
}

void NodeLabels::setValue(const std::string& value) {
    if (valueLabel_)
        valueLabel_->setText(value);
}

} // namespace quibra
