#include "game/core/JsonReader.h"

#include <limits>
#include <utility>

JsonReader::JsonReader(const nlohmann::ordered_json& object, std::vector<std::string>& repairs,
                       std::string path)
    : object(object), repairs(repairs), path(std::move(path)) {}

bool JsonReader::ReadValue(const nlohmann::ordered_json& json, int& value, const std::string&) const {
    constexpr auto lowest = std::numeric_limits<int>::min();
    constexpr auto highest = std::numeric_limits<int>::max();
    if (json.is_number_unsigned()) {
        if (json.get<std::uint64_t>() > static_cast<std::uint64_t>(highest)) return false;
    } else if (json.is_number_integer()) {
        const auto number = json.get<std::int64_t>();
        if (number < lowest || number > highest) return false;
    } else {
        return false;
    }
    value = json.get<int>();
    return true;
}

bool JsonReader::ReadValue(const nlohmann::ordered_json& json, bool& value, const std::string&) const {
    if (!json.is_boolean()) return false;
    value = json.get<bool>();
    return true;
}

bool JsonReader::ReadValue(const nlohmann::ordered_json& json, std::string& value, const std::string&) const {
    if (!json.is_string()) return false;
    value = json.get<std::string>();
    return true;
}
