#include "game/core/Storage.h"

void to_json(nlohmann::ordered_json& json, const Storage& storage) {
    json = {
        {"materialSO", storage.materialSO},
        {"amount", storage.amount},
        {"isHasilOlah", storage.isHasilOlah},
    };
}

void ReadMembers(const JsonReader& in, Storage& storage) {
    in.Read("materialSO", storage.materialSO);
    in.Read("amount", storage.amount);
    in.Read("isHasilOlah", storage.isHasilOlah);
}
