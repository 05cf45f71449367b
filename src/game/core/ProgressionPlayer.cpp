#include "game/core/ProgressionPlayer.h"

void to_json(nlohmann::ordered_json& json, const ProgressionPlayer& progression) {
    json = nlohmann::ordered_json::object();
    json["list"] = progression.list;
}

void ReadMembers(const JsonReader& in, ProgressionPlayer& progression) {
    in.Read("list", progression.list);
}
