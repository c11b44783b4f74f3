// What the user does, as listeners hear of it. All positions are screen points.
#pragma once

#include "platform/core/geometry.hpp"

#include <string>

namespace quibra {

enum class Phase { Began, Moved, Ended, Cancelled };

struct TouchEvent {
    int id = 0;
    Phase phase = Phase::Began;
    Point position;
    Point start; // where this finger touched down

    Point travel() const { return position - start; }
    bool isOver() const { return phase == Phase::Ended || phase == Phase::Cancelled; }
};

// In points: how far a touch may stray and still be a tap.
constexpr double tapSlop = 7;

struct TapEvent {
    Point position;
    int count = 1;
};

// One step of two fingers that a mouse or trackpad stands in for: the wheel or a pinch spreads them
// about the pointer, and a right or middle drag moves them together.
struct TwoFingerEvent {
    Point position;
    double spread = 1; // the fingers' distance as a factor of what it was
    Point pan;
    Point scroll; // how far the content of a scroll view should move instead
};

struct KeyEvent {
    // A character key by its lower-case character; else "back", "return", "backspace", "delete",
    // "tab", "escape", "left", "right", "up", "down", "home" or "end".
    std::string name;
    std::string text; // what the key types, if anything
    bool isDown = true;
    bool shift = false;
    bool control = false;
};

} // namespace quibra
