// The one place that knows which class stands for which kind.
#pragma once

#include "DUV/quibraEngine/elements/quibraElement.hpp"

namespace quibra {

// Builds the element of a record, still without its links, and adds it to the model.
QuibraElement& makeElement(const ElementContext& context, const ElementRecord& record);

// Builds all elements of a checked document, with their links, into an empty model.
void buildElements(const ElementContext& context, const std::vector<ElementRecord>& records);

} // namespace quibra
