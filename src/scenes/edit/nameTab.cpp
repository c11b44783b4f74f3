/*
 * Draws a text on a white plate and refits the plate whenever the text changes.
 */
#include "scenes/edit/nameTab.hpp"

#include "DUV/smoothStroke.hpp"

namespace quibra {

NameTab::NameTab(Stage& stage, const ScaleManager& screen)
    : Group(stage), screen_(screen), bkg_(add<Rect>(Size{}, colors::white, 10)),
      text_(add<Text>("", TextStyle{.size = 14, .color = colors::black.withAlpha(0.7)})) {
    setName("modelNameTab");
    smoothStroke::stroke(bkg_, 2);
    show("Model Title");
    place(anchors::bottom, {screen.sW / 2, screen.sH - 5 - screen.safeAreaHelper.bottomInset / 2});
}

void NameTab::show(std::string modelName) {
    // Shortened before it is measured, so that the plate fits what is really shown: on a screen
    // 1000 wide, at most 350.
    text_.setTextShortened(std::move(modelName), 0.35 * screen_.sW);
    const Size text = text_.size();
    bkg_.setSize({text.width + 0.05 * screen_.sW * screen_.duvARCorrection, 1.5 * text.height});
}

} // namespace quibra
