#pragma once
#include <nlohmann/json.hpp>

namespace eng {

// Records and assets keep their fields in declaration order.
using Json = nlohmann::ordered_json;

}  // namespace eng
