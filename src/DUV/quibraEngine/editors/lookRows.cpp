/*
 * Rows that change an element's look, or report a choice, on a tap. SwitchRow and ColorRow know no
 * element and emit a signal for their owner to act on. The symbol, straighten and thickness rows
 * call the auxiliary or connector directly. Each constructor builds its row from top to bottom,
 * placing a part by the bounds of those before it.
 */
#include "DUV/quibraEngine/editors/lookRows.hpp"

#include "DUV/quibraEngine/elements/auxiliary.hpp"
#include "DUV/quibraEngine/elements/connector/connector.hpp"
#include "DUV/smoothStroke.hpp"
#include "DUV/widgets.hpp"
#include "modules/effects.hpp"
#include "modules/fontawesome.hpp"
#include "platform/controls/radioGroup.hpp"
#include "platform/controls/scrollView.hpp"
#include "platform/display/image.hpp"

namespace quibra {
namespace {

// In the order of Thickness.
constexpr std::array thicknessNames{"Thin", "Standard", "Thick"};

// The darkest channel decides, so pale colours still count as colours. In steps of 255, white with
// one channel at 251 is near white (4/255 is below 5/256), with one at 250 it is not.
bool isNearWhite(Color color) {
    return 1 - std::min({color.red, color.green, color.blue}) < 5.0 / 256;
}

void colorDisc(Circle& disc, Color color) {
    disc.setFill(color);
    smoothStroke::stroke(disc, 3, color);
}

} // namespace

SwitchRow::SwitchRow(Stage& stage, const Ui& ui, std::string_view label, bool on)
    : Row(stage, ui), switch_(add<ToggleSwitch>(ui.runtime.transitions, 0.05 * metrics().sW, on)) {
    const Box line = addLabel(label, Align::Left).bounds();
    switch_.setName(std::string(label) + " switch");
    switch_.place(anchors::right, line.at(anchors::right));
    // Makes the gap between label and switch respond to taps. It takes the row's bounds, so it
    // must follow the placing of both.
    addRect(*this, localBounds(), colors::transparent);
    effects::onTap(*this, *this, [this] {
        if (!isLocked_)
            switch_.flip();
    });
    // Reports after the switch has flipped, so listeners get the new state. A tap on a locked row
    // never gets this far.
    switch_.onSwitchFlip.connect(*this, [this] { flipped.emit(switch_.isOn()); });
}

void SwitchRow::show(bool on, bool isLocked) {
    switch_.setValue(on);
    isLocked_ = isLocked;
}

ColorRow::ColorRow(Stage& stage, const Ui& ui, std::string_view label, Color color)
    : Row(stage, ui) {
    const double top = addLabel(label, Align::Centre).bounds().bottom + 0.02 * metrics().sW;
    const double side = 0.9 * metrics().separatorWidth;
    auto& wheel = add<Image>("images/colorWheel.png", Size{side, side});
    wheel.setName("color wheel");
    wheel.setY(top + side / 2);
    auto& disc = add<Circle>(0.1 * side);
    disc.setName("chosen color");
    disc.setPosition(wheel.position());
    colorDisc(disc, color);
    addSeparator(0.03 * metrics().sW);

    wheel.onTap(*this, [this, &stage, &disc](const TapEvent& tap) {
        // Reads the colour from the screen at the tapped spot, not from the image. White, as
        // around a wheel on a white ground, is no choice and leaves the disc and the listeners
        // alone.
        if (const Color sample = stage.sampleColor(tap.position); !isNearWhite(sample)) {
            colorDisc(disc, sample);
            picked.emit(sample);
        }
        return true;
    });
}

SymbolRow::SymbolRow(Stage& stage, const Ui& ui, Auxiliary& auxiliary, ScrollView& list)
    : Row(stage, ui) {
    const double top =
        addLabel("Select a Symbol", Align::Centre).bounds().bottom + 0.02 * metrics().sW;
    const double side = 0.95 * metrics().separatorWidth;
    const Box square{-side / 2, top, side / 2, top + side};
    addRect(*this, square, colors::paper, 0.05 * metrics().separatorWidth);
    auto& grid = add<ScrollView>(ui.runtime, square.size(), Axis::Horizontal);
    grid.setName("symbol grid");
    grid.setPosition(square.at(anchors::topLeft));
    grid.yieldTo(list, 0.07 * ui.screen.sH);

    // Quarters of the square put three rows at 1/4, 1/2 and 3/4 of its height, with equal space
    // above and below.
    const double step = side / 4;
    for (int index = 0; const std::string_view key : fontawesome::randomKeySet()) {
        // Fills column by column: indexes 0, 1 and 2 make the first column, 3 starts the second.
        // The index is advanced in the row's line, so the column must be computed first.
        const int column = index / 3 + 1;
        const int row = index++ % 3 + 1;
        Text& icon =
            fontawesome::getIcon(grid.content(), key, 130 * ui.screen.duvAR3200ScaleFactor);
        icon.setName(std::string(key));
        icon.setRotation(fontawesome::getIconRotation(key));
        icon.setPosition({column * step, row * step});
        // The handler keeps a view of the key, not a copy, so the characters of the key set must
        // outlive the row.
        effects::onTap(icon, auxiliary,
                       [&auxiliary, key] { auxiliary.setIconKey(std::string(key)); });
    }
    // The last icon is in the last column, so its x gives the width: ten icons end in column 4 and
    // make 5.25 steps. Needs at least one icon.
    grid.setContentLength(grid.content().children().back()->x() + 1.25 * step);
}

StraightenRow::StraightenRow(Stage& stage, const Ui& ui, Connector& connector) : Row(stage, ui) {
    auto& label = add<Text>("Straighten", TextStyle{Font::Roboto, metrics().titleFontSize});
    auto& button = add<Rect>(Size{1.5 * label.size().width, 1.2 * label.size().height});
    button.setStroke({2});
    // The button takes its size from the label and is therefore added later, which would leave it
    // on top.
    label.toFront();
    setAlpha(connector.straightLine() ? dimmedAlpha : 1);
    effects::onTap(*this, connector, [this, &connector] {
        connector.straighten();
        setAlpha(dimmedAlpha);
    });
}

ThicknessRow::ThicknessRow(Stage& stage, const Ui& ui, Connector& connector) : Row(stage, ui) {
    // On a phone the common unit would make these texts too small to read.
    const double unit = std::max(ui.screen.duvAR3200ScaleFactor, metrics().titleFontSize / 60);
    const double step = 0.05 * metrics().sW;
    Text& label = addLabel("Thickness", Align::Centre);
    label.setFontSize(60 * unit);

    auto& radios = add<RadioGroup>();
    Point centre{-0.1 * metrics().panelWidth, label.bounds().bottom};
    for (const std::string name : thicknessNames) {
        centre.y += step;
        radios.addButton(centre, 90 * unit).setName(name + " radio");
        addText(*this, name, {Font::Roboto, 55 * unit, labelColor}, centre + Point{step, 0},
                anchors::left);
    }
    // The separator's gap counts from the row's present bottom; the subtraction puts it one step
    // below the last radio's centre.
    addSeparator(centre.y + step - bottom());

    // Thickness values serve as button indexes here and are cast back below, so names, buttons and
    // enumerators must stay in one order.
    radios.select(static_cast<std::size_t>(connector.size()));
    radios.pressed.connect(
        connector, [&connector](std::size_t id) { connector.setSize(static_cast<Thickness>(id)); });
}

} // namespace quibra
