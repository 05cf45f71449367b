#include "game/home/SoldierManager.h"

#include <algorithm>

#include "engine/assets/Prefabs.h"
#include "engine/assets/Resources.h"
#include "engine/core/GameObject.h"
#include "engine/core/Log.h"
#include "engine/core/Random.h"
#include "game/config/ShopSO.h"
#include "game/core/DATA.h"

namespace {

constexpr const char* kTalent = "Soldier";

}  // namespace

int SoldierManager::TalentLevel() const {
    const MyShop* owned = DATA::d ? DATA::d->FindMyShop(kTalent) : nullptr;
    const int level = owned ? owned->CurrentLevel : 0;
    const auto catalogue = eng::Resources::Load<ShopSO>("Talent/Talent");
    const ShopData* talent = catalogue ? catalogue->FindTalent(kTalent) : nullptr;
    const int most = talent ? talent->maxLevel : level;
    if (level >= 0 && level <= most) return level;
    const int kept = std::clamp(level, 0, std::max(most, 0));
    eng::Log::Warning("Soldier talent level " + std::to_string(level) + " is outside 0 to " +
                      std::to_string(most) + "; " + std::to_string(kept) + " soldiers come");
    return kept;
}

void SoldierManager::Inisiasi() {
    soldiersCount = TalentLevel();
    FindPlayer();
    if (rootSoldier) {
        eng::Transform& root = rootSoldier->transform();
        for (int i = root.childCount() - 1; i >= 0; --i) eng::Object::Destroy(root.GetChild(i).gameObject());
    }
    for (int i = 0; i < soldiersCount; ++i) SpawnSoldier();
}

void SoldierManager::SpawnSoldier() {
    eng::Transform* root = rootSoldier ? &rootSoldier->transform() : nullptr;
    if (!eng::Instantiate(soldierPrefab, FindValidSpawnPosition(), eng::IdentityRotation(), root))
        eng::Log::Error("SoldierManager: no soldier template '" + soldierPrefab + "'");
}

void SoldierManager::FindPlayer() {
    player = eng::GameObject::FindWithTag("Player");
}

eng::Vector3 SoldierManager::FindValidSpawnPosition() const {
    if (!player) return rootSoldier ? rootSoldier->transform().position() : eng::Vector3(0);
    const eng::Transform& at = player->transform();
    const float angle = eng::Random::Range(0.0f, 360.0f);
    const float distance = eng::Random::Range(0.8f * followDistance, 1.2f * followDistance);
    return at.position() + distance * (eng::Euler(0, angle, 0) * at.forward());
}
