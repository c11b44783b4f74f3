/*
 * Derives the panel's measures from the screen and gives rows the means to stack their children
 * and to add lines and labels of one common width.
 */
#include "DUV/quibraEngine/editors/row.hpp"

#include "DUV/quibraEngine/canvasView.hpp"

namespace quibra {

// Later measures use sW and panelWidth, so those must stay declared first. Small screens meet the
// lower limits: at a height of 600 the fonts would be 12 and 15, and become 14 and 16.
PanelMetrics::PanelMetrics(const ScaleManager& screen)
    : sW(screen.sW), panelWidth(sidePanelShare * sW), panelHeight(screen.sH),
      separatorWidth(0.9 * panelWidth), separatorHeight(std::max(1.0, std::round(0.002 * sW))),
      titleFontSize(std::max(14.0, 0.02 * screen.sH)),
      inputFontSize(std::max(16.0, 0.025 * screen.sH)) {}

Row::Row(Stage& stage, const Ui& ui) : Group(stage), ui_(ui), metrics_(ui.screen) {}

void Row::stackChildren(double gap) {
    double top = 0;
    for (const auto& child : children()) {
        // A child's top edge need not be at its y. One at y = 0 that spans -10 to 10 moves to y =
        // 40 when its top belongs at 30.
        child->setY(child->y() + top - child->bounds().top);
        top = child->bounds().bottom + gap;
    }
}

Rect& Row::addSeparator(double gap) {
    return addRect(*this, band(bottom() + gap, metrics_.separatorHeight), separatorColor);
}

Text& Row::addLabel(std::string_view text, Align align) {
    const TextStyle style{Font::Roboto, metrics_.titleFontSize, labelColor, align,
                          metrics_.separatorWidth};
    return addText(*this, std::string(text), style, {}, anchors::top);
}

Box Row::band(double top, double height) const {
    return {-metrics_.separatorWidth / 2, top, metrics_.separatorWidth / 2, top + height};
}

} // namespace quibra
