// What a touch on the canvas means at the moment: the canvas mode, the kind that the chosen tool
// makes, and the element open in the property editor. The session alone changes them, when a
// screen or the canvas asks for it by intent; everyone else hears modeChanged.
#pragma once

#include "DUV/quibraEngine/kind.hpp"
#include "platform/core/signal.hpp"

namespace quibra {

class QuibraElement;
class Simulation;

enum class CanvasMode {
    None,
    Create,           // a tap or a drop makes an element of the chosen kind
    Connect,          // a drag from an element draws a connector
    AdvanceSelect,    // an element is open in the property editor
    ContinuousDelete, // each element tapped is deleted
    Play,
};

class EditSession : public Owner {
public:
    CanvasMode mode() const { return mode_; }
    // What mode Create makes.
    Kind tool() const { return tool_; }
    // The element open in the property editor; null in every mode but AdvanceSelect.
    QuibraElement* opened() const { return opened_.get(); }
    // The run that was entered is paused or over.
    bool isRunPaused() const;

    // While a run shows, the intents of an edit are refused.
    // The connector's tool draws connectors, every other tool makes its kind.
    void chooseTool(Kind kind);
    void startContinuousDelete();
    void stopContinuousDelete();
    // Opens the element, also while another one is open. The session closes it when it ends.
    void open(QuibraElement& element);
    void close();
    // Leaves no tool chosen and nothing open.
    void putDown();
    // The run must outlive leaveRun.
    void enterRun(const Simulation& run);
    void leaveRun();

    // From, to. After every intent that is taken, also one that leaves the mode as it was: another
    // tool, an element opened again or another one, nothing to put down. Choosing the tool that is
    // chosen is none.
    Signal<CanvasMode, CanvasMode> modeChanged;

private:
    void enter(CanvasMode mode);

    CanvasMode mode_ = CanvasMode::None;
    Kind tool_ = Kind::Container;
    Handle<QuibraElement> opened_;
    const Simulation* run_ = nullptr;
    Scope whileOpen_;
};

} // namespace quibra
