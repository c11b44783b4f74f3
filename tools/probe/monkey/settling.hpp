// What must hold once every finger is up and the animations have had their time: the screen agrees
// with the canvas's mode, and no gesture has left anything behind.
#pragma once

namespace quibra {

class Driver;

// Lets a second pass.
void settle(Driver& driver);

// Throws when something is wrong.
void requireSettled(Driver& driver);

} // namespace quibra
