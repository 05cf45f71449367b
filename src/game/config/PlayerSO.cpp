#include "game/config/PlayerSO.h"

#include <string>
#include <string_view>

#include "engine/assets/Resources.h"
#include "engine/core/Application.h"
#include "engine/core/Log.h"
#include "engine/core/Scene.h"
#include "engine/scene/SceneManager.h"
#include "game/config/SheetEffects.h"
#include "game/config/ShopSO.h"
#include "game/core/DATA.h"
#include "game/core/Saturated.h"

namespace {

// Whole-number stats take talent values truncated toward zero and held at the ends of an int; the
// others take them as they are.
void Set(int& stat, float value) {
    stat = TruncateSaturated(value);
}
void Set(float& stat, float value) {
    stat = value;
}
void Add(int& stat, float value) {
    stat = AddSaturated(stat, TruncateSaturated(value));
}
void Add(float& stat, float value) {
    stat += value;
}

// The stat becomes the talent's base value plus its scaling for every owned level.
template <class Stat>
void ApplyTalent(const ShopSO& catalogue, std::string_view id, Stat& stat) {
    const ShopData* talent = catalogue.FindTalent(id);
    if (!talent) {
        eng::Log::Warning("Talent '" + std::string(id) + "' is not in Talent/Talent; its stat is kept");
        return;
    }
    Set(stat, talent->baseValue);
    const MyShop* owned = DATA::d ? DATA::d->FindMyShop(id) : nullptr;
    if (owned && owned->CurrentLevel > 0) Add(stat, talent->scalingPerLevel * owned->CurrentLevel);
}

bool InDreamLevel() {
    return eng::Application::Exists() && eng::SceneManager::GetActiveScene().name() == "LevelScene";
}

}  // namespace

void PlayerSO::LoadStats() {
    if (!own) own = std::make_shared<const PlayerSO>(*this);
    SheetEffects::Restore(*this, *own);
    LoadTalents();
    if (DATA::d && InDreamLevel()) SheetEffects::Apply(*this, DATA::d->playerData);
}

float PlayerSO::Reach() const {
    return weapon ? weapon->range * rangeFactor : 0;
}

void PlayerSO::LoadTalents() {
    auto catalogue = eng::Resources::Load<ShopSO>("Talent/Talent");
    if (!catalogue) {
        eng::Log::Warning("No talent catalogue at Talent/Talent; stats are kept");
        return;
    }
    ApplyTalent(*catalogue, "Health", maxHealth);
    ApplyTalent(*catalogue, "Move Speed", moveSpeed);
    ApplyTalent(*catalogue, "Capacity", capacityBag);
    ApplyTalent(*catalogue, "Forge Time", forgeTime);
    ApplyTalent(*catalogue, "Amount Pick", amountPick);
    ApplyTalent(*catalogue, "Damage", talentDamage);
}

#define READ(field) sheet.field = json.value(#field, sheet.field)

void from_json(const eng::Json& json, PlayerSO& sheet) {
    READ(maxHealth);
    READ(moveSpeed);
    READ(capacityBag);
    READ(forgeTime);
    READ(amountPick);
    std::string weapon = json.value("weapon", std::string());
    if (!weapon.empty()) sheet.weapon = eng::Resources::Load<WeaponSO>(weapon);
    READ(weaponDamage);
    READ(currentHealth);
    READ(canMove);
    READ(criticalChance);
    READ(criticalDamage);
    READ(attackSpeed);
    READ(swiftDash);
    READ(damageReduction);
    READ(lifesteal);
    READ(evasion);
    READ(movementSpeed);
    READ(armorPenetration);
    READ(slowEnemyAttackSpeed);
    READ(damageBoost);
    READ(counterAttackChance);
    READ(doubleAttackChance);
    READ(comboMasteryChance);
    READ(berserkChance);
    READ(maxShieldCount);
    READ(currentShieldCount);
    READ(currentShadowStepDamage);
    READ(counterAttack);
    READ(shield);
    READ(doubleAttack);
    READ(berserk);
    READ(increaseFirstDamage);
    READ(healPerLevel);
    READ(lastStand);
    READ(isLastStandActive);
    READ(rageMastery);
    READ(isFatefulActive);
    READ(fatefulCount);
    READ(shadowStepDamage);
    READ(rangeFactor);
    READ(criticalHealthShieldCount);
}
