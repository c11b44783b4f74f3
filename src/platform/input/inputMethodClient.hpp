// A keyboard client that also takes composed text: dead keys, and the input methods of other
// scripts. This header includes Qt, so only the platform includes it.
#pragma once

#include "platform/input/input.hpp"

#include <QInputMethodEvent>

namespace quibra {

class InputMethodClient : public KeyboardClient {
public:
    virtual void compose(QInputMethodEvent& event) = 0;
    virtual QVariant inputMethodQuery(Qt::InputMethodQuery query) const = 0;
    // In screen points. An input method shows its candidates beside it.
    virtual Box caretOnScreen() const = 0;

protected:
    ~InputMethodClient() = default;
};

} // namespace quibra
