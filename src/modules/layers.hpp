// The stage's fixed layers, from back to front. Whatever lies in one is above all that lies in
// those before it, so nothing has to raise itself to stay in front.
#pragma once

#include "platform/display/group.hpp"

namespace quibra {

struct Layers {
    explicit Layers(Group& root)
        : background(root.add<Group>()), scenes(root.add<Group>()), canvas(root.add<Group>()),
          sidePanels(root.add<Group>()), controls(root.add<Group>()), modal(root.add<Group>()),
          toasts(root.add<Group>()) {}

    Group& background;
    Group& scenes;     // the screens' own views and their overlays
    Group& canvas;     // the liquid and the model
    Group& sidePanels; // the graph panel and the property editor
    Group& controls;   // the edit and play screens' buttons, and the time display
    Group& modal;      // the settings, the curve editor, the expanded graph, the edit tour
    Group& toasts;
};

} // namespace quibra
