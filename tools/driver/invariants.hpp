// What must hold of the app after every gesture, load, undo and redo.
#pragma once

#include <string>
#include <vector>

namespace quibra {

class App;

// One line for each thing that is wrong.
std::vector<std::string> brokenInvariants(App& app);

// For the tools, which stop at the first fault: these throw what is wrong.
void require(bool holds, const std::string& otherwise);
void requireInvariants(App& app);

} // namespace quibra
