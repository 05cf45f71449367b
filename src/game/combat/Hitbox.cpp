#include "game/combat/Hitbox.h"

#include "engine/core/GameObject.h"
#include "engine/core/Mathf.h"
#include "engine/physics/Collider.h"
#include "game/combat/EnemyAgent.h"
#include "game/combat/HealthSystem.h"
#include "game/combat/IDamageable.h"
#include "game/combat/RES.h"
#include "game/core/GameplayManager.h"
#include "game/home/MaterialScript/MaterialBase.h"

void Hitbox::OnTriggerEnter(eng::Collider& other) {
    const bool fighting = GameplayManager::Instance && GameplayManager::Instance->GetIsFighting();
    if (other.gameObject().CompareTag("MaterialPickup") && !isPicker && !fighting)
        if (auto* node = other.gameObject().GetComponent<MaterialBase>()) node->Pick();
    if (auto* enemy = other.gameObject().GetComponent<EnemyAgent>()) enemy->TakeDamage(damage, critical);
    if (auto* damageable = other.gameObject().GetComponent<IDamageable>())
        damageable->TakeDamage(static_cast<float>(damage));
}

void Hitbox::beserk(eng::GameObject& /*enemy*/) {
    tempDamage *= 2;
    if (auto* health = gameObject().GetComponentInParent<HealthSystem>())
        health->LifeSteal(
            eng::Mathf::CeilToInt(RES::PlayerData()->lifesteal * static_cast<float>(tempDamage)));
}
