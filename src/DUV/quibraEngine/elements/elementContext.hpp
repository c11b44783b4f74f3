// What an element is handed by the canvas that it lies on: a context that every element needs, one
// more for nodes, and one for the handles that resize and reshape. The few services that only some
// kinds use are handed to those kinds alone (see modelElements.cpp).
#pragma once

namespace quibra {

class CanvasView;
class Coordinates;
class DuvAlert;
class Group;
class Input;
class Model;
class MultiTouch;
class Node;
class QuibraElement;
class Timers;
class Transitions;
struct EditEvents;
struct ScaleManager;

// What a tap on an element asks for: one tap selects it, two open it in the property editor.
class ElementTaps {
public:
    // Where the mode allows it. In continuous delete, deletes the element.
    virtual void select(QuibraElement& element) = 0;
    virtual void open(QuibraElement& element) = 0;

protected:
    ~ElementTaps() = default;
};

// Lets a node be dragged, and connectors be drawn from and to it.
class NodeGestures {
public:
    virtual void attachGestures(Node& node) = 0;

protected:
    ~NodeGestures() = default;
};

struct ElementContext {
    Model& model;
    // The group that holds the visuals of all elements.
    Group& visuals;
    ElementTaps& taps;
    const Coordinates& coordinates;
    const ScaleManager& screen;
    Timers& timers;
    Transitions& transitions;
};

struct NodeContext {
    ElementContext element;
    NodeGestures& gestures;
    // For the news of a feedback loop that a new link closes.
    DuvAlert& toasts;
};

// A handle follows one finger at the view's zoom, and tells when its drag has changed the model.
struct HandleContext {
    const Coordinates& coordinates;
    MultiTouch& multiTouch;
    Input& input;
    const CanvasView& view;
    EditEvents& events;
};

} // namespace quibra
