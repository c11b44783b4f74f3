// The JSON value type, declared only. A source file that looks inside one includes
// <nlohmann/json.hpp> itself, which keeps that large header out of everything else.
#pragma once

#include <nlohmann/json_fwd.hpp>

namespace quibra {

using Json = nlohmann::json;

} // namespace quibra
