// The one place that knows which class stands for which kind, and which services each kind is
// handed.
#pragma once

#include "DUV/quibraEngine/elements/quibraElement.hpp"

namespace quibra {

class EditSession;
class FluidInfra;
class Random;

// All that the canvas provides for the elements of one model. Each kind takes its part.
struct ElementServices {
    NodeContext node;
    HandleContext handles;
    EditEvents& events;
    // For the few kinds that read the canvas mode.
    const EditSession& session;
    Input& input;
    MultiTouch& multiTouch;
    FluidInfra& fluidInfra;
    Random& random;
};

// Builds the element of a record, still without its links, and adds it to the model.
QuibraElement& makeElement(const ElementServices& services, const ElementRecord& record);

// Builds all elements of a checked document, with their links, into an empty model.
void buildElements(const ElementServices& services, const std::vector<ElementRecord>& records);

} // namespace quibra
