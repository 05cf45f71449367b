#include "game/core/MyRelic.h"

void to_json(nlohmann::ordered_json& json, const MyRelic& relic) {
    json = {
        {"ID", relic.ID},
        {"isUnlock", relic.isUnlock},
        {"isEquip", relic.isEquip},
    };
}

void ReadMembers(const JsonReader& in, MyRelic& relic) {
    in.Read("ID", relic.ID);
    in.Read("isUnlock", relic.isUnlock);
    in.Read("isEquip", relic.isEquip);
}
