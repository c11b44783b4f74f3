// What must hold of the app after every gesture, load, undo and redo.
#pragma once

#include "platform/core/lifetime.hpp"

#include <string>
#include <vector>

namespace quibra {

class App;

// One line for each thing that is wrong.
std::vector<std::string> brokenInvariants(App& app);

// For the tools, which stop at the first fault: these throw what is wrong.
void require(bool holds, const std::string& otherwise);
void requireInvariants(App& app);

// Checks the invariants at the end of the frame in which a gesture ends or a model is loaded,
// undone or redone, and keeps what it finds for a test to ask at its end.
class InvariantWatch {
public:
    explicit InvariantWatch(App& app);

    // Each line tells at which check it was found; empty while everything has held.
    const std::vector<std::string>& broken() const { return broken_; }
    int checks() const { return checks_; }

private:
    void check();

    App& app_;
    std::vector<std::string> broken_;
    int checks_ = 0;
    int fingersDown_ = 0;
    bool loaded_ = false;
    Scope listening_;
};

} // namespace quibra
