#include "game/config/MaterialSO.h"

#include "engine/assets/Resources.h"
#include "engine/core/Random.h"

std::string MaterialSO::GetPrefab() const {
    if (prefab.empty()) return {};
    return prefab[static_cast<size_t>(eng::Random::Range(0, static_cast<int>(prefab.size())))];
}

#define READ(field) material.field = json.value(#field, material.field)

void from_json(const eng::Json& json, MaterialSO& material) {
    READ(isHasilOlah);
    READ(isBahanBakar);
    READ(nama);
    READ(description);
    READ(baseSpawnChance);
    READ(multiplierPerGroup);
    READ(icon);
    READ(iconOnForge);
    READ(prefab);
    if (auto it = json.find("mesh"); it != json.end() && it->is_array())
        material.mesh = it->get<std::vector<MeshMaterial>>();
    READ(meshPick);
    READ(meshDrop);
    READ(prefabPecahanHasilOlah);
    READ(pickSplash);
    READ(dropSplash);
    READ(spreadForce);
    READ(timerPickUpToPlayer);
    material.materialType = static_cast<MaterialType>(json.value("materialType", 0));
    READ(requiredPickaxe);
    READ(strength);
    READ(valuePickup);
    READ(timerRespawn);
    READ(timerOlah);
    READ(hargaJual);
    std::string product = json.value("hasilOlah", std::string());
    if (!product.empty()) material.hasilOlah = eng::Resources::Load<MaterialSO>("HasilOlah/" + product);
    READ(requiredmentOlah);
    READ(woodNeeded);
    READ(hitSfx);
}
