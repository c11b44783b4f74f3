/*
 * Moves the canvas between its modes. An intent that is taken ends in enter, which alone sets the
 * mode, forgets the opened element when the mode isn't AdvanceSelect, and tells the listeners.
 */
#include "DUV/quibraEngine/editSession.hpp"

#include "DUV/quibraEngine/elements/quibraElement.hpp"
#include "DUV/quibraEngine/run/simulation.hpp"

#include <utility>

namespace quibra {

bool EditSession::isRunPaused() const {
    return run_ && run_->isPaused();
}

void EditSession::chooseTool(Kind kind) {
    const CanvasMode mode = kind == Kind::Connector ? CanvasMode::Connect : CanvasMode::Create;
    if (mode_ == CanvasMode::Play || (mode_ == mode && tool_ == kind))
        return;
    tool_ = kind;
    enter(mode);
}

void EditSession::startContinuousDelete() {
    if (mode_ != CanvasMode::Play)
        enter(CanvasMode::ContinuousDelete);
}

void EditSession::stopContinuousDelete() {
    if (mode_ == CanvasMode::ContinuousDelete)
        enter(CanvasMode::None);
}

void EditSession::open(QuibraElement& element) {
    if (mode_ == CanvasMode::Play)
        return;
    opened_ = element;
    // Ends the watch on the element opened before, whose end would otherwise close this one.
    whileOpen_.reset();
    whenGone(element, whileOpen_, [this] { close(); });
    enter(CanvasMode::AdvanceSelect);
}

void EditSession::close() {
    if (mode_ == CanvasMode::AdvanceSelect)
        enter(CanvasMode::None);
}

void EditSession::putDown() {
    if (mode_ != CanvasMode::Play)
        enter(CanvasMode::None);
}

void EditSession::enterRun(const Simulation& run) {
    // Set before the mode changes, so that listeners to modeChanged can already ask isRunPaused.
    run_ = &run;
    enter(CanvasMode::Play);
}

void EditSession::leaveRun() {
    run_ = nullptr;
    if (mode_ == CanvasMode::Play)
        enter(CanvasMode::None);
}

void EditSession::enter(CanvasMode mode) {
    const CanvasMode from = std::exchange(mode_, mode);
    if (mode != CanvasMode::AdvanceSelect) {
        opened_ = {};
        whileOpen_.reset();
    }
    // Comes last, so that listeners find the new mode and opened element in place.
    modeChanged.emit(from, mode);
}

} // namespace quibra
