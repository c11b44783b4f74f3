// Sound models for the monkey and the fuzzer to start from.
#pragma once

#include "DUV/quibraEngine/kind.hpp"

#include <string>
#include <vector>

namespace quibra {

// The texts of model files that run. Between them they hold every kind and every way of linking.
std::vector<std::string> specimenModels();

// One of a few elements, in which that kind has its inputs and sets the rate of a flow.
std::string smallModelWith(Kind kind);

} // namespace quibra
