#include "game/core/MyRequestData.h"

void to_json(nlohmann::ordered_json& json, const MyRequestData& request) {
    json = nlohmann::ordered_json::object();
    json["ID"] = request.ID;
}

void ReadMembers(const JsonReader& in, MyRequestData& request) {
    in.Read("ID", request.ID);
}
