#pragma once
#include <nlohmann/json.hpp>

namespace eng {

// Records and assets keep their fields in declaration order.
using Json = nlohmann::ordered_json;

// The deepest nesting of arrays and objects that an asset or a save may have. None needs more, and
// text nested deeper is refused before anything copies or walks it recursively.
inline constexpr int kMaxJsonDepth = 64;

}  // namespace eng
