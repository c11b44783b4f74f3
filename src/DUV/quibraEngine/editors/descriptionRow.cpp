/*
 * Shows an element's description in a multi-line box and writes it back during typing. The box's
 * edit phases drive everything: edited stores the text and sets its colour, and on iOS a second
 * listener moves the list up when an edit begins and back when it ends. The two scrolling methods
 * share prevDelta_, the distance to undo, and scrolling_, which holds their pending timers.
 */
#include "DUV/quibraEngine/editors/descriptionRow.hpp"

#include "DUV/quibraEngine/elements/quibraElement.hpp"
#include "platform/controls/scrollView.hpp"
#include "platform/core/strings.hpp"

namespace quibra {
namespace {

constexpr Color placeholderColor = colors::black.withAlpha(0.3);
constexpr Color descriptionColor = colors::black.withAlpha(0.6);
constexpr auto scrollTime = 100ms;

// Only tests the trimmed text and returns it untrimmed: " a " stays " a ", while "   " becomes no
// description.
std::optional<std::string> unlessBlank(std::string text) {
    return trimmed(text).empty() ? std::nullopt : std::optional(std::move(text));
}

} // namespace

DescriptionRow::DescriptionRow(Stage& stage, const Ui& ui, QuibraElement& element, ScrollView& list)
    : Row(stage, ui), list_(list), textBox_(addTextBox()) {
    showDescription(element);
    textBox_.userInput.connect(element,
                               [this, &element](EditPhase phase) { edited(element, phase); });
    if (ui.runtime.host.systemInfo().os == Os::Ios) {
        textBox_.userInput.connect(*this, [this](EditPhase phase) {
            if (phase == EditPhase::Began)
                avoidKeyboard();
            else if (phase != EditPhase::Editing)
                scrollBack();
        });
    }
}

TextEditor& DescriptionRow::addTextBox() {
    const double labelCentre = addLabel("Description", Align::Centre).bounds().centre().y;
    const Box box = band(labelCentre + 0.04 * metrics().sW, 0.5 * metrics().separatorWidth);
    auto& textBox = add<TextEditor>(ui().runtime, EditorOptions{.size = box.size(),
                                                                .fontSize = metrics().inputFontSize,
                                                                .isMultiLine = true});
    textBox.setName("Description field");
    textBox.setPosition(box.centre());
    return textBox;
}

void DescriptionRow::edited(QuibraElement& element, EditPhase phase) {
    if (phase == EditPhase::Began) {
        // The box may be showing the placeholder, which must not become part of the typed text.
        textBox_.setText(element.description().value_or(""));
        textBox_.setTextColor(colors::black);
    } else if (phase == EditPhase::Editing) {
        element.setDescription(unlessBlank(textBox_.text()));
        if (element.description())
            textBox_.setTextColor(descriptionColor);
    } else {
        // Blanks at the ends are kept while typing, so that a space before the next word survives,
        // and are trimmed when the edit ends.
        element.setDescription(unlessBlank(trimmed(textBox_.text())));
        showDescription(element);
    }
}

void DescriptionRow::showDescription(const QuibraElement& element) {
    const auto description = unlessBlank(element.description().value_or(""));
    textBox_.setText(description.value_or("Tap to add a description"));
    textBox_.setTextColor(description ? descriptionColor : placeholderColor);
}

// Aims to bring the box's lower edge, plus a small gap, to 35% of the screen's height. With a
// height of 1000, an edge at 600 and a correction of 1, the list moves by 250, or by 200 if the
// box's top is just 200 below the list's.
void DescriptionRow::avoidKeyboard() {
    const ScaleManager& screen = ui().screen;
    const Box box = textBox_.contentBounds();
    const double y = box.bottom + 0.04 * screen.sW;
    // The box never goes under the title bar.
    const double delta = std::min((y - 0.35 * screen.sH) * screen.duvARCorrection,
                                  box.top - list_.contentBounds().top);
    scrolling_.reset();
    ui().runtime.timers.after(300ms, scrolling_, [this, target = list_.offset() + delta] {
        // A box already high enough gives a negative delta. The distance to undo is counted from a
        // target no lower than 0: offset 50 and delta -80 record -50, not -80.
        prevDelta_ = std::max(0.0, target) - list_.offset();
        // Near its end the list has too little content to scroll that far. A target of 550 in a
        // view 600 high needs a length of 1150.
        list_.setContentLength(
            std::max(list_.content().localBounds().bottom, target + list_.size().height));
        list_.scrollTo(target, scrollTime);
    });
}

void DescriptionRow::scrollBack() {
    Timers& timers = ui().runtime.timers;
    scrolling_.reset();
    if (prevDelta_ == 0)
        return;
    // Clearing the distance as it is read keeps a second call from moving the list back twice.
    const double target = list_.offset() - std::exchange(prevDelta_, 0);
    timers.after(10ms, scrolling_, [this, &timers, target] {
        list_.scrollTo(target, scrollTime);
        // The extra length goes after the scroll's duration, as the list still stands beyond its
        // real content until then.
        timers.after(scrollTime, scrolling_,
                     [this] { list_.setContentLength(list_.content().localBounds().bottom); });
    });
}

} // namespace quibra
