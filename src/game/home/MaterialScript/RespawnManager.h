#pragma once
#include <memory>
#include <string_view>
#include <vector>

#include "engine/assets/GameObjectList.h"
#include "engine/async/Task.h"
#include "engine/core/Component.h"
#include "engine/core/GameObject.h"
#include "engine/core/Math.h"
#include "engine/core/Ref.h"
#include "game/config/MaterialSO.h"
#include "game/home/MaterialScript/RespawnPerLevel.h"

// Decides what a depleted node turns into: a weighted draw, led by what the king's requests
// still lack, then a swap of places with a far node of the drawn material.
class RespawnManager : public eng::Component {
public:
    static inline eng::Ref<RespawnManager> instance;

    std::vector<RespawnPerLevel> respawnMaterials;  // indexed by mining power
    eng::Ref<eng::GameObject> rootMaterial;
    eng::Vector3 centerPoint{0};  // centre of the ring respawn
    std::shared_ptr<eng::GameObjectList> enemyList;

    // A node of the drawn material this far from the player may trade places.
    static constexpr float kSwapDistance = 15;
    static constexpr int kRingAttempts = 100;
    static constexpr float kRingClearance = 2;

    void Awake() override;
    void Start() override;
    void Update() override;

    // Moves a far node of the material the requests need to where `tf` stands, and `tf` there.
    void SwapMaterial(eng::Transform& tf);
    // Weighted draws; null when the entry is missing or empty.
    std::shared_ptr<MaterialSO> GetMaterial(int numb);
    std::shared_ptr<MaterialSO> GetMaterial();
    std::shared_ptr<MaterialSO> GetMaterialAccordingNameMaterial(const MaterialSO& materialSO);
    RespawnPerLevel* FindRespawnPerLevel(std::string_view ID);
    // After `delay` ms, a new node of the needed material on the circle through
    // `posObjectRespawn` around `centerPoint`, at a spot clear of other nodes.
    void GetMaterial(eng::Vector3 posObjectRespawn, int delay);

private:
    static std::shared_ptr<MaterialSO> Draw(const RespawnPerLevel& level);
    // The draw for the raw material of the product the requests lack most.
    std::shared_ptr<MaterialSO> MaterialTheRequestsNeed();
    eng::Task RingRespawn(eng::Vector3 posObjectRespawn, int delay);
    bool IsBlocked(eng::Vector3 spot, float ringRadius) const;
};
