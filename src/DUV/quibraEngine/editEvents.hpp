// The news of an edit on the canvas, which its elements, handles and gestures give, and the facade
// and the editors hear.
#pragma once

#include "platform/core/signal.hpp"

namespace quibra {

class GraphicalFn;

struct EditEvents {
    // The model has changed in a way that takes an undo snapshot.
    Signal<> edited;
    // An element that failed the health check may have been mended or deleted.
    Signal<> errorCleared;
    Signal<GraphicalFn&> curveEditorOpened;
};

} // namespace quibra
