#include "game/core/Storage.h"

#include "engine/assets/Resources.h"
#include "game/config/MaterialSO.h"

std::shared_ptr<MaterialSO> Storage::GetMaterial() const {
    if (materialSO.empty()) return nullptr;
    return eng::Resources::Load<MaterialSO>((isHasilOlah ? "HasilOlah/" : "Material/") + materialSO);
}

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
