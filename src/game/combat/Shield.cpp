#include "game/combat/Shield.h"

#include <algorithm>

#include "engine/anim/Animator.h"
#include "engine/assets/Prefabs.h"
#include "engine/async/Awaiters.h"
#include "engine/render/ParticleSystem.h"
#include "game/combat/RES.h"
#include "game/core/Saturated.h"

namespace {

constexpr int kShatterMilliseconds = 1000;

eng::GameObject* CreateHidden(const std::string& prefab, eng::Transform& owner, eng::Vector3 localScale) {
    if (prefab.empty()) return nullptr;
    eng::GameObject* created = eng::Instantiate(prefab, owner.position(), owner.rotation(), &owner);
    if (!created) return nullptr;
    created->transform().SetLocalScale(localScale);
    created->SetActive(false);
    return created;
}

}  // namespace

void Shield::Start() {
    instance = this;
    curShield = CreateHidden(objectShield, transform(), {shieldScale, 0.4f, shieldScale});
    if (curShield)
        if (auto* animator = curShield->GetComponent<eng::Animator>()) animator->SetEnabled(false);
    curShatter = CreateHidden(shatter, transform(), eng::Vector3(shatterScale));
}

void Shield::init() {
    auto playerData = RES::PlayerData();
    playerData->currentShieldCount = playerData->maxShieldCount;
    if (playerData->currentShieldCount <= 0) return;
    shield = true;
    if (curShield) curShield->SetActive(true);
}

void Shield::DecreseShield() {
    if (--RES::PlayerData()->currentShieldCount > 0) return;
    if (curShield) curShield->SetActive(false);
    shield = false;
    showShatter();
    HideShatter();
}

void Shield::GuardCriticalHealth(int health, int maxHealth) {
    if (criticalGuardUsed || health <= 0 || static_cast<long long>(health) * 4 >= maxHealth) return;
    auto playerData = RES::PlayerData();
    if (playerData->criticalHealthShieldCount <= 0) return;
    criticalGuardUsed = true;
    playerData->currentShieldCount =
        AddSaturated(std::max(playerData->currentShieldCount, 0), playerData->criticalHealthShieldCount);
    shield = true;
    if (curShield) curShield->SetActive(true);
}

void Shield::showShatter() {
    if (!curShatter) return;
    curShatter->SetActive(true);
    for (auto* particles : curShatter->GetComponentsInChildren<eng::ParticleSystem>()) particles->Play();
}

void Shield::HideShatter() {
    StartTask(HideShatterLater());
}

eng::Task Shield::HideShatterLater() {
    co_await eng::Delay(kShatterMilliseconds);
    if (curShatter) curShatter->SetActive(false);
}
