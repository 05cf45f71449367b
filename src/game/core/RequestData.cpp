#include "game/core/RequestData.h"

void to_json(nlohmann::ordered_json& json, const RequestData& request) {
    json = {
        {"ID", request.ID},
        {"isOriginal", request.isOriginal},
        {"modifiedRequestItems", request.modifiedRequestItems},
    };
}

void ReadMembers(const JsonReader& in, RequestData& request) {
    in.Read("ID", request.ID);
    in.Read("isOriginal", request.isOriginal);
    in.Read("modifiedRequestItems", request.modifiedRequestItems);
}
