// What there is on the screen for a finger to aim at, found in the display tree, so that the monkey
// meets a new control without being told of it.
#pragma once

#include "platform/core/random.hpp"
#include "platform/display/stage.hpp"

#include <optional>
#include <string>

namespace quibra {

struct Target {
    Point point;
    std::string name; // for the log; may be empty
};

// Every object of a group that shows, from back to front.
std::vector<DisplayObject*> showingObjects(Group& within);

// A point at which a tap would reach the object, and nothing in front of it, if one is soon found.
std::optional<Point> openPointOn(const DisplayObject& object, Random& random);

// Likewise for the front-most open object of that name or text.
std::optional<Target> targetNamed(Stage& stage, std::string_view name, Random& random);

Point anywhere(const Stage& stage, Random& random);

// Mostly something open that listens; now and then something covered, or any place at all.
Target anyTarget(Stage& stage, Random& random);

} // namespace quibra
