/*
 * Narrows a JSON number to an int without wrapping: 3000000000 lies above the int maximum of
 * 2147483647 and gives nothing.
 */
#include "game/TolvaneEngine/Scripts/Data/SavedInt.h"

#include <limits>

namespace TolvaneEngine {

std::optional<int> SavedInt(const eng::Json& value) {
    // Asked first because is_number_integer is true for unsigned numbers too.
    if (value.is_number_unsigned()) {
        auto v = value.get<unsigned long long>();
        if (v > static_cast<unsigned long long>(std::numeric_limits<int>::max())) return std::nullopt;
        return static_cast<int>(v);
    }
    if (value.is_number_integer()) {
        auto v = value.get<long long>();
        if (v < std::numeric_limits<int>::min() || v > std::numeric_limits<int>::max()) return std::nullopt;
        return static_cast<int>(v);
    }
    return std::nullopt;
}

}  // namespace TolvaneEngine
