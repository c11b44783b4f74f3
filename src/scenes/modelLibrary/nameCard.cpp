/*
 * Lays out the name card and switches it between a wrapped display text and a one-line text field.
 * The field comes later, through addField; its signals reach edited, which swaps the two views and
 * stores the finished text in text_. takeName reads that text after dropping the keyboard, and
 * stopEditing removes the field.
 */
#include "scenes/modelLibrary/nameCard.hpp"

#include "modules/effects.hpp"
#include "platform/core/strings.hpp"
#include "scenes/furniture.hpp"

namespace quibra {
namespace {

constexpr auto placeholder = "Enter a name";

double fontSize(const ScaleManager& screen) {
    return std::max(16.0, 0.025 * screen.sH);
}

double boxWidth(const ScaleManager& screen) {
    return 0.4 * screen.sW;
}

TextStyle displayStyle(const ScaleManager& screen) {
    return {.size = fontSize(screen),
            .color = colors::black.withAlpha(0.5),
            .align = Align::Left,
            .wrapWidth = 0.9 * boxWidth(screen)};
}

} // namespace

// text_ is copied from the member, as the parameter has already been moved from.
NameCard::NameCard(Stage& stage, const Ui& ui, std::string startName)
    : Group(stage), ui_(ui), unit_(ui.screen.sW * ui.screen.duvARCorrection),
      startName_(std::move(startName)), text_(startName_),
      paper_(add<Rect>(Size{}, colors::white, 0.04 * unit_)),
      entryBox_(add<Rect>(Size{}, colors::paper)),
      displayText_(add<Text>("", displayStyle(ui.screen))),
      tick_(add<Image>("images/tickButton.png")) {
    paper_.swallowInput(*this);
    paper_.setAnchor(anchors::top);

    auto& title = add<Text>("Model name", TextStyle{.size = fontSize(ui.screen)});
    title.place(anchors::top, {0, 0.02 * unit_});
    entryBox_.setAnchor(anchors::top);
    entryBox_.setY(title.bounds().bottom + 0.03 * unit_);
    displayText_.setAnchor(anchors::topLeft);
    // The box reaches from -0.5 to 0.5 of its width, so the text starts 3% inside its left edge.
    displayText_.setPosition({-0.47 * boxWidth(ui.screen), entryBox_.y() + 0.01 * unit_});
    showText(startName_.empty() ? placeholder : startName_);

    tick_.setName("accept name");
    tick_.setSize(tick_.size() * (1.7 * ui.screen.duvAR3200ScaleFactor));
    effects::click(tick_, ui.runtime.input, *this);
    const double textHeight = displayText_.size().height;
    const double shortest = entryBox_.y() + (textHeight + 1 + tick_.size().height) / 2 + 48;
    // A name of many lines needs more.
    const double clearOfTick = entryBox_.bounds().bottom + 0.01 * unit_ + tick_.size().height / 2;
    // The tick's centre sits on the card's bottom edge. With the box's bottom at 100, a unit of
    // 500 and a tick 60 high, clearOfTick is 100 + 5 + 30 = 135, which puts the tick's top at 105,
    // just below the box.
    setHeight(std::max(shortest, clearOfTick));
}

void NameCard::addField() {
    const double size = fontSize(ui_.screen);
    field_ = add<TextEditor>(ui_.runtime, EditorOptions{.size = {boxWidth(ui_.screen), 1.6 * size},
                                                        .fontSize = size,
                                                        .placeholder = placeholder});
    field_->setName("name field");
    field_->setY(displayText_.bounds().centre().y);
    field_->userInput.connect(*this, [this](EditPhase phase) { edited(phase); });
    // The tap belongs to the field and so goes with it; startEditing needs a field.
    effects::onTap(entryBox_, *field_, [this] { startEditing(); });
}

void NameCard::startEditing() {
    field_->takeKeyboardFocus();
}

void NameCard::stopEditing() {
    // The keyboard is dropped while the field still exists, since edited reads the field when an
    // edit ends.
    ui_.runtime.input.dropKeyboardFocus();
    field_.remove();
}

std::string NameCard::takeName() {
    // The edit has to end before text_ is read. A name can be taken before there is a field, as
    // text_ begins as the start name.
    ui_.runtime.input.dropKeyboardFocus();
    keepsTypedText_ = false;
    const std::string name = trimmed(text_);
    // The placeholder's own words count as no name.
    return name == placeholder ? "" : name;
}

void NameCard::edited(EditPhase phase) {
    // Only the start and the end of an edit change the card; any phase but Began and Editing
    // counts as an end.
    if (phase == EditPhase::Editing)
        return;
    const bool isEditing = phase == EditPhase::Began;
    entryBox_.setVisible(!isEditing);
    displayText_.setVisible(!isEditing);
    field_->setVisible(isEditing);
    if (isEditing) {
        // With a start name of Car, typing Bus and tapping the box again begins from Car; after
        // keepTypedText it begins from Bus.
        field_->setText(keepsTypedText_ ? text_ : startName_);
        return;
    }
    text_ = field_->text();
    showText(text_);
    if (!text_.empty())
        setHeight(2 * entryBox_.bounds().centre().y);
}

// The placeholder stands in the box only until the first edit; an edit that leaves the field empty
// leaves the box empty, at the size that it had.
void NameCard::showText(const std::string& text) {
    displayText_.setText(text);
    // The tick has to stay on the screen.
    displayText_.shortenToHeight(0.4 * ui_.screen.sH);
    if (!text.empty())
        entryBox_.setSize({boxWidth(ui_.screen), displayText_.size().height + 0.02 * unit_});
}

void NameCard::setHeight(double height) {
    // Paper and tick are set together, so the tick stays on the bottom edge.
    paper_.setSize({0.5 * ui_.screen.sW, height});
    tick_.setY(height);
}

} // namespace quibra
