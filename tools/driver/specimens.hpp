// Sound models for the monkey and the fuzzer to start from.
#pragma once

#include <string>
#include <vector>

namespace quibra {

// The texts of model files that run. Between them they hold every kind and every way of linking.
std::vector<std::string> specimenModels();

} // namespace quibra
