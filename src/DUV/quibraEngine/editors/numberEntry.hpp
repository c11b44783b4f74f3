// The one rule by which numbers are typed into the property editor and the curve editor, and the
// check that keeps a minimum below its maximum.
#pragma once

#include "platform/controls/textEditor.hpp"

#include <functional>
#include <optional>

namespace quibra {

class EntryField;
class Group;
struct SystemInfo;
struct Ui;

// Where the two editors differ.
struct NumberStyle {
    bool keepsBlanks; // while the number is typed; they never count
    bool readsHexadecimal;
    Keyboard iosKeyboard;
};

constexpr NumberStyle propertyNumbers{false, false, Keyboard::NumbersAndPunctuation};
constexpr NumberStyle rangeNumbers{true, true, Keyboard::Decimal};

Keyboard numberKeyboard(const SystemInfo& system, NumberStyle style);

// A comma counts as a point. The number is rounded to the digits that are shown and saved, so that
// what passes a check now also passes it when the file is read.
std::optional<double> readEntry(std::string_view text, NumberStyle style);

// Tidies and checks the field's text at every keystroke, except on an Android device. At the end an
// entry that is no number gives way to the earlier text, and the field's number is handed on. The
// toasts go into the given group, and go with it; without one they lie over all else.
void numericFieldListener(EntryField& field, const Ui& ui, NumberStyle style, const Owner& owner,
                          std::function<void(double)> accept, Group* toastGroup = nullptr);

enum class Bound { Minimum, Maximum };

// Whether a value for this bound stays clear of the opposite one. If not, a toast says so.
bool checkBound(const Ui& ui, Bound bound, double value, double opposite,
                Group* toastGroup = nullptr);

} // namespace quibra
