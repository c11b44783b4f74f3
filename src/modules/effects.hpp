// How buttons and backdrops answer a finger.
#pragma once

#include "platform/display/displayObject.hpp"

namespace quibra {

class Input;

namespace effects {

// Press feedback: the button holds the touch and shrinks to 0.95 of its size until that ends.
void click(DisplayObject& button, Input& input, const Owner& owner);

// The focus blocker: the object swallows every touch and tap, and each ends an edit under way.
void block(DisplayObject& backdrop, Input& input, const Owner& owner);

// Runs an action on every tap on the object, and consumes the tap.
void onTap(DisplayObject& button, const Owner& owner, std::function<void()> action);

} // namespace effects
} // namespace quibra
