// Spoils a model file, as a careless program, a bad disk or a mischievous person might.
#pragma once

#include <string>

namespace quibra {

class Random;

// One or more changes to the structure of a valid file's JSON, or to its bytes, or both.
std::string mutated(const std::string& modelText, Random& random);

} // namespace quibra
