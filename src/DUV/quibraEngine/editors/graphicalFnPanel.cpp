/*
 * Builds a modal card for editing a graphical function, with its title, the input's title, a
 * draggable curve and four range fields. The canvas's event calls show, which closes any earlier
 * panel, remembers the target and builds everything inside infra_. Listeners write straight into
 * the target's curve record, so closing has nothing left to save. The close button and the
 * target's disappearance both lead to hide, which removes infra_ and all that was built in it.
 */
#include "DUV/quibraEngine/editors/graphicalFnPanel.hpp"

#include "DUV/quibraEngine/canvas.hpp"
#include "DUV/quibraEngine/editors/curvePlot.hpp"
#include "DUV/quibraEngine/editors/numberEntry.hpp"
#include "DUV/quibraEngine/editors/renaming.hpp"
#include "modules/effects.hpp"
#include "modules/placing.hpp"
#include "modules/ui.hpp"
#include "platform/core/numbers.hpp"
#include "platform/display/image.hpp"

namespace quibra {
namespace {

constexpr double fontSize = 18;
constexpr double editorHeight = 28;

// Where a range label lies. Lengths are in the card's margins.
struct LabelPlace {
    Point corner; // of the plot
    Point shift;  // from there to the label's anchor
    Point anchor;
    // Width at which the label wraps, and height beyond which it is cut short.
    Size room;
};

// With margins 120 wide and 90 high, this label starts 27 below the plot's bottom-left corner and
// may take 180 by 63.
constexpr LabelPlace belowLeft{anchors::bottomLeft, {0, 0.3}, anchors::topLeft, {1.5, 0.7}};
constexpr LabelPlace belowRight{anchors::bottomRight, {0, 0.3}, anchors::topRight, {1.5, 0.7}};
constexpr LabelPlace besideBottom{anchors::bottomLeft, {-0.2, 0}, anchors::bottomRight, {0.75, 2}};
constexpr LabelPlace besideTop{anchors::topLeft, {-0.2, 0}, anchors::topRight, {0.75, 2}};

using Curve = GraphicalFnRecord;

struct RangeInput {
    std::string_view name;
    Bound bound;
    double Curve::*value;
    // The other end of the same axis, against which a new value is checked.
    double Curve::*opposite;
    LabelPlace place;
    Align editorAlign;
};

// The listeners in addRangeInputs keep references to these entries, so the array has to outlive
// the panel.
constexpr std::array<RangeInput, 4> rangeInputs{{
    {"xMin field", Bound::Minimum, &Curve::xMin, &Curve::xMax, belowLeft, Align::Left},
    {"xMax field", Bound::Maximum, &Curve::xMax, &Curve::xMin, belowRight, Align::Right},
    {"yMin field", Bound::Minimum, &Curve::yMin, &Curve::yMax, besideBottom, Align::Centre},
    {"yMax field", Bound::Maximum, &Curve::yMax, &Curve::yMin, besideTop, Align::Centre},
}};

// Three quarters of the screen's width, at 4:3 unless that is too high. A 1024 by 768 screen gives
// 768 by 576; on 1600 by 800 the height of 900 is cut to 760.
Box cardOn(const ScaleManager& screen) {
    const double width = 0.75 * screen.sW;
    return Box::around(screen.screenCentre(), {width, std::min(0.95 * screen.sH, 0.75 * width)});
}

EntryLook rangeLook(const RangeInput& input, Size margin, Keyboard keyboard) {
    const LabelPlace& place = input.place;
    // Text hugs the side on which it is anchored: the xMin label runs rightward from the plot's
    // corner, the other three end at their anchor.
    const Align align = place.anchor.x == 0 ? Align::Left : Align::Right;
    return {
        .style = {.size = fontSize, .align = align, .wrapWidth = place.room.width * margin.width},
        .heightLimit = place.room.height * margin.height,
        .anchor = place.anchor,
        .leastScale = 0.55,
        .editor = {.size = {2 * margin.width, editorHeight},
                   .fontSize = fontSize,
                   .align = input.editorAlign,
                   .hasBackground = true,
                   .keyboard = keyboard},
        .editorAnchor = input.editorAlign == Align::Right ? anchors::right : anchors::left};
}

} // namespace

// card_, margin_ and plot_ are each computed from the one before, so their order of declaration in
// the class matters. The plot gets the middle 80% of the card in both directions.
GraphicalFnPanel::GraphicalFnPanel(Canvas& canvas)
    : ui_(canvas.ui()), card_(cardOn(ui_.screen)), margin_(card_.size() * 0.1),
      plot_(card_.widened(-margin_.width, -margin_.height)) {
    canvas.events.curveEditorOpened.connect(*this, [this](GraphicalFn& target) { show(target); });
}

void GraphicalFnPanel::show(GraphicalFn& target) {
    // Also covers a panel that is still open for another element, whose running edit is finished
    // first.
    hide();
    target_ = target;
    target.updateInputTitle();
    infra_ = ui_.layers.modal.add<Group>();
    infra_->setName("curve editor");
    effects::block(addBackdrop(*infra_, colors::black.withAlpha(0.85)), ui_.runtime.input, *infra_);
    addRect(*infra_, card_, colors::white);

    EntryField& xAxisTitle = addTitle(card_.bottom - 0.5 * margin_.height);
    xAxisTitle.setValue(target.curve().xAxisTitle);
    xAxisTitle.setName("x axis title");
    xAxisTitle.setEditable(false);
    EntryField& title = addTitle(card_.top + 0.4 * margin_.height);
    bindTitle(title, target);
    addPlot(title);
    addRangeInputs();
    addCloseButton();
    // The fields and the plot hold references into the target, so the panel must not outlive it.
    whenGone(target, *infra_, [this] { hide(); });
}

void GraphicalFnPanel::hide() {
    // Dropping the focus ends a running edit, and its text still reaches the element. This has to
    // come while the field, its listeners and the target are in place, so it precedes the removal.
    ui_.runtime.input.dropKeyboardFocus();
    infra_.remove();
    target_ = {};
}

void GraphicalFnPanel::addCloseButton() {
    const double side = 50 * ui_.screen.duvARCorrection;
    const double inset = 0.01 * ui_.screen.sW * ui_.screen.duvARCorrection;
    auto& button = infra_->add<Image>("images/closeButtonSolid.png", Size{side, side});
    button.setName("close curve editor");
    button.setTint(colors::black.withAlpha(0.2));
    button.place(anchors::topRight, card_.at(anchors::topRight) + Point{-inset, inset});
    effects::onTap(button, *infra_, [this] { hide(); });
}

EntryField& GraphicalFnPanel::addTitle(double centreY) {
    const double width = 0.5 * card_.width();
    const EntryLook look{.style = {.size = fontSize, .wrapWidth = width},
                         .heightLimit = 0.8 * margin_.height,
                         .editor = {.size = {1.2 * width, editorHeight},
                                    .fontSize = fontSize,
                                    .align = Align::Centre,
                                    .hasBackground = true,
                                    .keyboard = Keyboard::NoEmoji}};
    auto& title = infra_->add<EntryField>(ui_.runtime, look);
    title.setPosition({card_.centre().x, centreY});
    return title;
}

void GraphicalFnPanel::addPlot(EntryField& title) {
    auto& plot = infra_->add<CurvePlot>(plot_.size(), 0.25 * margin_.height, *target_);
    plot.setPosition(plot_.at(anchors::bottomLeft));
    // The plot is added after the title and its touch columns reach 0.25 of a margin above it, to
    // 0.75 of the margin's height. A title of full height, centred at 0.4, reaches down to 0.8 and
    // would lose taps on that strip.
    title.toFront();

    auto& markerText =
        infra_->add<Text>("", TextStyle{Font::Roboto, 16, colors::black.withAlpha(0.8)});
    markerText.setName("read-out");
    plot.pointDragged.connect(*infra_, [this, &markerText, &title](double input, double output) {
        showReadOut(markerText, title, "In: " + numberText(input) + " Out: " + numberText(output));
    });
    // Listens to the input as a whole and not to the plot, so a finger lifted outside the plot
    // also clears the read-out and brings the title back.
    ui_.runtime.input.touchFinished.connect(*infra_, [&markerText, &title](const TouchEvent&) {
        markerText.setText("");
        title.setVisible(true);
    });
}

// Under the title; where the margin has no room for both, in its place.
void GraphicalFnPanel::showReadOut(Text& markerText, EntryField& title, std::string text) const {
    markerText.setText(std::move(text));
    markerText.place(anchors::top, title.position() + Point{0, 0.6 * title.bounds().height()});
    // Take a title 20 high and a read-out 18 high. In a margin of 60 the read-out's centre is at
    // 45 and 45 + 8 stays above the plot at 60. In a margin of 40 it is at 37, and 45 passes the
    // plot's top, so it replaces the title.
    if (markerText.y() + markerText.style().size / 2 > plot_.top) {
        markerText.setPosition(title.position());
        title.setVisible(false);
    }
}

void GraphicalFnPanel::addRangeInputs() {
    GraphicalFn& target = *target_;
    const Keyboard keyboard = numberKeyboard(ui_.runtime.host.systemInfo(), rangeNumbers);
    for (const RangeInput& input : rangeInputs) {
        auto& field = infra_->add<EntryField>(ui_.runtime, rangeLook(input, margin_, keyboard));
        field.setName(std::string(input.name));
        const Point shift = input.place.shift;
        field.setPosition(plot_.at(input.place.corner) +
                          Point{shift.x * margin_.width, shift.y * margin_.height});
        Curve& curve = target.curve();
        field.setValue(numberText(curve.*input.value));
        // Its toasts lie over the panel, and go when it closes.
        Group& panel = *infra_;
        numericFieldListener(
            field, ui_, rangeNumbers, target,
            [this, &field, &curve, &input, &panel](double value) {
                if (checkBound(ui_, input.bound, value, curve.*input.opposite, &panel))
                    curve.*input.value = value;
                // Runs after a refusal too. The field already shows the typed number by then, so
                // this puts the stored one back: with a range of 0 to 100, typing 120 as xMin
                // raises a toast and the field returns to 0.
                field.setValue(numberText(curve.*input.value));
            },
            &panel);
    }
}

} // namespace quibra
