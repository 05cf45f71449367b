#include "game/core/MyShop.h"

void to_json(nlohmann::ordered_json& json, const MyShop& shop) {
    json = {
        {"ID", shop.ID},
        {"isActive", shop.isActive},
        {"CurrentLevel", shop.CurrentLevel},
    };
}

void ReadMembers(const JsonReader& in, MyShop& shop) {
    in.Read("ID", shop.ID);
    in.Read("isActive", shop.isActive);
    in.Read("CurrentLevel", shop.CurrentLevel);
}
