#pragma once
#include <memory>
#include <string>
#include <vector>

#include "engine/assets/Json.h"
#include "game/config/MaterialType.h"
#include "game/config/MeshMaterial.h"

// One raw material ("Material/<name>") or forged product ("HasilOlah/<name>").
// Templates, sprites and meshes are held by name.
struct MaterialSO {
    std::string name;  // the asset's name
    bool isHasilOlah = false;
    bool isBahanBakar = false;  // fuel (wood): never a forge job itself
    std::string nama;
    std::string description;
    float baseSpawnChance = 0;
    float multiplierPerGroup = 0;
    std::string icon;
    std::string iconOnForge;
    std::vector<std::string> prefab;  // raw: node template per world; product: the product templates
    std::vector<MeshMaterial> mesh;   // wear stages per world
    std::string meshPick;
    std::string meshDrop;
    std::string prefabPecahanHasilOlah;
    std::string pickSplash;
    std::string dropSplash;
    float spreadForce = 0;
    float timerPickUpToPlayer = 0;
    MaterialType materialType = MaterialType::Wood;
    int requiredPickaxe = 0;
    int strength = 0;
    int valuePickup = 0;
    float timerRespawn = 0;
    float timerOlah = 0;
    int hargaJual = 0;
    std::shared_ptr<MaterialSO> hasilOlah;  // the product this material is forged into
    int requiredmentOlah = 0;
    int woodNeeded = 0;
    std::string hitSfx;  // a "SFX/..." sound definition, or empty

    // One of the product templates, drawn at random; empty when there are none.
    std::string GetPrefab() const;
};

// Reads the asset; `hasilOlah` names a product under "HasilOlah/" and is resolved through Resources.
void from_json(const eng::Json& json, MaterialSO& material);
