/*
 * Reads numbers typed into entry fields and guards what gets through. Text is first tidied, then
 * parsed as decimal and, if the style allows, as hexadecimal. numericFieldListener ties this to a
 * field: keystrokes are checked and coloured, and a finished entry is handed to the caller's
 * accept function. Callers with a range use checkBound inside accept.
 */
#include "DUV/quibraEngine/editors/numberEntry.hpp"

#include "DUV/quibraEngine/editors/entryField.hpp"
#include "modules/ui.hpp"
#include "platform/core/numbers.hpp"
#include "platform/core/strings.hpp"

#include <charconv>

namespace quibra {
namespace {

std::string withPoints(std::string_view text) {
    return replacedAll(text, ",", ".");
}

// Accepts a decimal comma and blanks between digits: " 1 000,5" becomes "1000.5".
std::string tidied(std::string_view text) {
    return replacedAll(trimmed(withPoints(text)), " ", "");
}

// The sign and the prefix are handled here because from_chars takes neither for an unsigned number
// in base 16. "-0x1F" gives -31; "0x" alone, a stray character or a value beyond 64 bits gives
// nothing.
std::optional<double> parseHexadecimal(std::string_view text) {
    const double sign = text.starts_with('-') ? -1 : 1;
    if (text.starts_with('-') || text.starts_with('+'))
        text.remove_prefix(1);
    if (!text.starts_with("0x") && !text.starts_with("0X"))
        return std::nullopt;
    std::uint64_t value = 0;
    const char* const end = text.data() + text.size();
    const auto read = std::from_chars(text.data() + 2, end, value, 16);
    if (read.ec != std::errc{} || read.ptr != end)
        return std::nullopt;
    return sign * static_cast<double>(value);
}

void checkKeystroke(TextEditor& editor, const Ui& ui, NumberStyle style, Group* toastGroup) {
    const std::string entry = tidied(editor.text());
    editor.setText(style.keepsBlanks ? withPoints(editor.text()) : entry);
    // An empty text and a lone minus are beginnings of a number and must not raise the alert.
    const bool isValid = entry.empty() || entry == "-" || readEntry(entry, style);
    editor.setTextColor(isValid ? colors::black : colors::red);
    if (!isValid)
        ui.duvAlert.showMessage("Enter a valid number with separators.", ToastMode::Bad, 2000ms,
                                toastGroup);
}

} // namespace

Keyboard numberKeyboard(const SystemInfo& system, NumberStyle style) {
    if (system.isDevice && system.os == Os::Ios)
        return style.iosKeyboard;
    return system.isDevice && system.os == Os::Android ? Keyboard::Phone : Keyboard::Default;
}

std::optional<double> readEntry(std::string_view text, NumberStyle style) {
    const std::string entry = tidied(text);
    std::optional<double> number = parseNumber(entry);
    if (!number && style.readsHexadecimal)
        number = parseHexadecimal(entry);
    // Goes through the display text and back, so the value stored is the one that numberText
    // shows.
    return number ? parseNumber(numberText(*number)) : std::nullopt;
}

void numericFieldListener(EntryField& field, const Ui& ui, NumberStyle style, const Owner& owner,
                          std::function<void(double)> accept, Group* toastGroup) {
    const SystemInfo& system = ui.runtime.host.systemInfo();
    if (!system.isDevice || system.os != Os::Android) {
        field.typed.connect(field, [&ui, style, toastGroup](TextEditor& editor) {
            checkKeystroke(editor, ui, style, toastGroup);
        });
    }
    field.entered.connect(owner,
                          [&field, style, accept = std::move(accept)](const std::string& text) {
                              // An invalid entry leaves the field's old text, and the next step
                              // reads the field, not the entry. Typing "abc" over 5 therefore
                              // calls accept with 5.
                              if (readEntry(text, style))
                                  field.setValue(tidied(text));
                              if (const auto number = readEntry(field.text(), style))
                                  accept(*number);
                          });
}

bool checkBound(const Ui& ui, Bound bound, double value, double opposite, Group* toastGroup) {
    const bool isMinimum = bound == Bound::Minimum;
    // Equal bounds are refused, so a range never becomes empty: a minimum of 5 fails against a
    // maximum of 5.
    if (isMinimum ? value < opposite : value > opposite)
        return true;
    ui.duvAlert.showMessage(isMinimum ? "Minimum value should be less than maximum."
                                      : "Maximum value should be greater than minimum.",
                            ToastMode::Bad, 3000ms, toastGroup);
    return false;
}

} // namespace quibra
