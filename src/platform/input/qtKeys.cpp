/*
 * Turns Qt key events into the app's named keys and back. Both directions look first in one table
 * of special keys, then fall back on the character itself, which is lower case in a name and upper
 * case in a Qt code.
 */
#include "platform/input/qtKeys.hpp"

#include <algorithm>
#include <array>

namespace quibra {
namespace {

struct NamedKey {
    int code;
    std::string_view name;
};

// The first match wins, so "return" goes back to Key_Return as long as that entry stands before
// Key_Enter.
constexpr std::array namedKeys{
    NamedKey{Qt::Key_Back, "back"},     NamedKey{Qt::Key_Return, "return"},
    NamedKey{Qt::Key_Enter, "return"},  NamedKey{Qt::Key_Backspace, "backspace"},
    NamedKey{Qt::Key_Delete, "delete"}, NamedKey{Qt::Key_Tab, "tab"},
    NamedKey{Qt::Key_Escape, "escape"}, NamedKey{Qt::Key_Left, "left"},
    NamedKey{Qt::Key_Right, "right"},   NamedKey{Qt::Key_Up, "up"},
    NamedKey{Qt::Key_Down, "down"},     NamedKey{Qt::Key_Home, "home"},
    NamedKey{Qt::Key_End, "end"},
};

// Qt numbers a character key by its upper-case code point, and the other keys from escape on.
bool isCharacter(int code) {
    return code > 0 && code < Qt::Key_Escape;
}

std::string nameOf(const QKeyEvent& key) {
    if (const auto* named = std::ranges::find(namedKeys, key.key(), &NamedKey::code);
        named != namedKeys.end())
        return std::string(named->name);
    const auto character = static_cast<char32_t>(key.key());
    // The code serves better than the text, which may be a control character while control is
    // held: Key_A gives "a", with shift or without.
    const QString text = isCharacter(key.key()) ? QString::fromUcs4(&character, 1) : key.text();
    return text.toLower().toStdString();
}

int codeOf(const std::string& name) {
    if (const auto* named = std::ranges::find(namedKeys, name, &NamedKey::name);
        named != namedKeys.end())
        return named->code;
    const auto characters = QString::fromStdString(name).toUpper().toUcs4();
    // Exactly one code point will do: "a" becomes 65, which is Key_A, while an empty name, or "ß"
    // with its upper case "SS", is unknown.
    return characters.size() == 1 ? static_cast<int>(characters.front()) : Qt::Key_unknown;
}

} // namespace

std::optional<KeyEvent> fromQt(const QKeyEvent& key) {
    std::string name = nameOf(key);
    if (name.empty())
        return std::nullopt;
    // Return or backspace can bring a control character as its text; such a key keeps its name but
    // types nothing.
    const bool types = !key.text().isEmpty() && key.text()[0].category() != QChar::Other_Control;
    return KeyEvent{.name = std::move(name),
                    .text = types ? key.text().toStdString() : "",
                    .isDown = key.type() == QEvent::KeyPress,
                    .shift = key.modifiers().testFlag(Qt::ShiftModifier),
                    .control = key.modifiers().testFlag(Qt::ControlModifier)};
}

QKeyEvent toQt(const KeyEvent& key) {
    Qt::KeyboardModifiers modifiers;
    modifiers.setFlag(Qt::ShiftModifier, key.shift);
    modifiers.setFlag(Qt::ControlModifier, key.control);
    return {key.isDown ? QEvent::KeyPress : QEvent::KeyRelease, codeOf(key.name), modifiers,
            QString::fromStdString(key.text)};
}

} // namespace quibra
