#include "game/core/ProgressionStatus.h"

void to_json(nlohmann::ordered_json& json, const ProgressionStatus& status) {
    json = {
        {"nomerUrut", status.nomerUrut}, {"ID", status.ID},           {"value", status.value},
        {"target", status.target},       {"target1", status.target1}, {"isStarting", status.isStarting},
        {"isActive", status.isActive},   {"isClaim", status.isClaim},
    };
}

void ReadMembers(const JsonReader& in, ProgressionStatus& status) {
    in.Read("nomerUrut", status.nomerUrut);
    in.Read("ID", status.ID);
    in.Read("value", status.value);
    in.Read("target", status.target);
    in.Read("target1", status.target1);
    in.Read("isStarting", status.isStarting);
    in.Read("isActive", status.isActive);
    in.Read("isClaim", status.isClaim);
}
