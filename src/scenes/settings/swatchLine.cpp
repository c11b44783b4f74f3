#include "scenes/settings/swatchLine.hpp"

#include "DUV/smoothStroke.hpp"
#include "modules/placing.hpp"
#include "platform/core/numbers.hpp"

#include <array>

namespace quibra {
namespace {

constexpr std::array bkgColours{
    Color{51.0 / 511, 205.0 / 255, 210.0 / 255},
    Color::hex(0xF8BBD0),
    Color::hex(0xE1BEE7),
    Color::hex(0xC5CAE9),
    Color::hex(0xB3E5FC),
    Color::hex(0xC8E6C9),
    Color::hex(0xDCEDC8),
    Color::hex(0xFFF9C4),
    Color::hex(0xFFE0B2),
    colors::paper,
};

// A colour that has been through a file has lost its last digits.
auto asSaved(Color colour) {
    return std::array{numberText(colour.red), numberText(colour.green), numberText(colour.blue)};
}

} // namespace

SwatchLine::SwatchLine(Stage& stage, double width) : Group(stage) {
    const double side = width / bkgColours.size();
    for (double left = 0; const Color colour : bkgColours) {
        colourSquares_.push_back(&addRect(*this, {left, 0, left + side, side}, colour));
        colourSquares_.back()->setName("swatch " + std::to_string(colourSquares_.size()));
        left += side;
    }
    onTouch(*this, [this](const TouchEvent& touch) {
        const double x = contentToLocal(touch.position).x;
        const auto away = [x](const Rect* swatch) { return std::abs(swatch->x() - x); };
        highlight(*std::ranges::min(colourSquares_, {}, away));
        return false;
    });
}

void SwatchLine::highlightThisColour(Color colour) {
    const auto match = std::ranges::find(colourSquares_, asSaved(colour), [](const Rect* swatch) {
        return asSaved(swatch->fill());
    });
    highlight(match != colourSquares_.end() ? **match : *colourSquares_.back());
}

void SwatchLine::highlight(const Rect& chosen) {
    for (Rect* swatch : colourSquares_) {
        const bool isChosen = swatch == &chosen;
        swatch->setScale(isChosen ? 1.2 : 1);
        smoothStroke::stroke(*swatch, 3, isChosen ? colors::black : colors::transparent);
        if (isChosen)
            swatch->toFront();
    }
    picked.emit(chosen.fill());
}

} // namespace quibra
