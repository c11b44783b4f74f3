// How the property editor and the curve editor rename an element.
#pragma once

#include "DUV/quibraEngine/editors/entryField.hpp"
#include "DUV/quibraEngine/elements/quibraElement.hpp"
#include "platform/core/strings.hpp"

namespace quibra {

// Makes the field show the element's title and change it. A title that can't be given is dropped
// without a message.
inline void bindTitle(EntryField& field, QuibraElement& element) {
    field.setName("title field");
    field.setValue(element.title());
    field.entered.connect(element, [&field, &element](const std::string& entry) {
        element.updateTitle(trimmed(entry));
        field.setValue(element.title());
    });
}

} // namespace quibra
