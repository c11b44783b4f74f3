// The undo history: whole snapshots, newest first, and the place of the one that is shown.
#pragma once

#include "platform/core/signal.hpp"

#include <deque>

namespace quibra {

template <class Snapshot>
class UndoManager {
public:
    static constexpr std::size_t capacity = 20;

    // Records a snapshot as the newest; those that could have been redone are gone.
    void addState(Snapshot snapshot) {
        for (; currentState_ > 0; --currentState_)
            stateHistory_.pop_front();
        stateHistory_.push_front(std::move(snapshot));
        if (stateHistory_.size() > capacity)
            stateHistory_.pop_back();
        changed.emit();
    }

    // These step back or forward, and give null when there is nowhere to go.
    const Snapshot* getUndoState() { return canUndo() ? moveTo(currentState_ + 1) : nullptr; }
    const Snapshot* getRedoState() { return canRedo() ? moveTo(currentState_ - 1) : nullptr; }

    void purgeHistory() {
        stateHistory_.clear();
        currentState_ = 0;
        changed.emit();
    }

    bool canUndo() const { return currentState_ + 1 < stateHistory_.size(); }
    bool canRedo() const { return currentState_ > 0; }
    std::size_t size() const { return stateHistory_.size(); }

    // Raised whenever canUndo or canRedo may have changed.
    Signal<> changed;

private:
    const Snapshot* moveTo(std::size_t state) {
        currentState_ = state;
        changed.emit();
        return &stateHistory_[state];
    }

    std::deque<Snapshot> stateHistory_;
    std::size_t currentState_ = 0;
};

} // namespace quibra
