#include "game/core/MyAchivement.h"

void to_json(nlohmann::ordered_json& json, const MyAchivement& achivement) {
    json = {
        {"ID", achivement.ID},
        {"isActive", achivement.isActive},
        {"isUnlock", achivement.isUnlock},
        {"isClaim", achivement.isClaim},
        {"isAlreadyShowUp", achivement.isAlreadyShowUp},
    };
}

void ReadMembers(const JsonReader& in, MyAchivement& achivement) {
    in.Read("ID", achivement.ID);
    in.Read("isActive", achivement.isActive);
    in.Read("isUnlock", achivement.isUnlock);
    in.Read("isClaim", achivement.isClaim);
    in.Read("isAlreadyShowUp", achivement.isAlreadyShowUp);
}
