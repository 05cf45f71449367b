#pragma once
#include <optional>

#include "engine/assets/Json.h"

namespace TolvaneEngine {

// The int a saved JSON value holds: a whole number within the range of an int, else nothing.
std::optional<int> SavedInt(const eng::Json& value);

}  // namespace TolvaneEngine
