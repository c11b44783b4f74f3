// Where in the app the monkey is, and the way from there back to the library.
#pragma once

#include "probe/monkey/targets.hpp"

namespace quibra {

class Driver;

enum class Place { Library, Canvas, Panel, Run, Typing, Other };
constexpr std::size_t placeCount = 6;

Place placeOf(Driver& driver);

// The button that leaves the front-most panel or screen.
std::optional<Target> anyExit(Driver& driver, Random& random);

// Leaves whatever shows, calmly and as a user would, and tells whether that led to a library that
// has nothing left lying over it. No finger may be down.
bool findWayToLibrary(Driver& driver, Random& random);

} // namespace quibra
