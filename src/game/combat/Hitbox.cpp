/*
 * Passes a trigger contact on to whatever the touched object can take: a gathering attempt on a
 * resource node, damage to an enemy, damage to an IDamageable. The three checks are independent of
 * one another. PickNode splits gathering in two: a hitbox marked isPicker works for a hired worker
 * and takes just that worker's material, while other hitboxes gather any kind outside a fight.
 */
#include "game/combat/Hitbox.h"

#include <iterator>
#include <string>

#include "engine/core/GameObject.h"
#include "engine/core/Log.h"
#include "engine/core/Mathf.h"
#include "engine/physics/Collider.h"
#include "game/combat/EnemyAgent.h"
#include "game/combat/HealthSystem.h"
#include "game/combat/IDamageable.h"
#include "game/combat/RES.h"
#include "game/core/GameplayManager.h"
#include "game/home/HiredWorker.h"
#include "game/home/MaterialScript/MaterialBase.h"

namespace {

std::string NameOf(MaterialType type) {
    static constexpr const char* kNames[] = {"Wood",     "Stone",   "Copper", "Iron",     "Gold",
                                             "Titanium", "Diamond", "Coral",  "Obsidian", "Meteorite"};
    const auto index = static_cast<std::size_t>(type);
    // A negative value turns into a huge index, so one comparison covers both ends; a value of 12
    // is logged as its number.
    return index < std::size(kNames) ? kNames[index] : std::to_string(static_cast<int>(type));
}

}  // namespace

void Hitbox::OnTriggerEnter(eng::Collider& other) {
    if (other.gameObject().CompareTag("MaterialPickup"))
        if (auto* node = other.gameObject().GetComponent<MaterialBase>()) PickNode(*node);
    if (auto* enemy = other.gameObject().GetComponent<EnemyAgent>()) enemy->TakeDamage(damage, critical);
    if (auto* damageable = other.gameObject().GetComponent<IDamageable>())
        damageable->TakeDamage(static_cast<float>(damage));
}

void Hitbox::beserk(eng::GameObject& /*enemy*/) {
    // The doubled value stays in tempDamage and sets the heal, rounded up: 9 becomes 18, and a
    // lifesteal of 0.25 heals 5.
    tempDamage *= 2;
    if (auto* health = gameObject().GetComponentInParent<HealthSystem>())
        health->LifeSteal(
            eng::Mathf::CeilToInt(RES::PlayerData()->lifesteal * static_cast<float>(tempDamage)));
}

void Hitbox::PickNode(MaterialBase& node) {
    if (!isPicker) {
        // Without a GameplayManager no fight is assumed, so the node may be picked.
        if (!GameplayManager::Instance || !GameplayManager::Instance->GetIsFighting()) node.Pick();
        return;
    }
    const auto* worker = picker ? picker->GetComponent<Nimbrel::HiredWorker>() : nullptr;
    if (!worker || !node.GetConfig()) return;
    const MaterialType wanted = worker->materialTypeTarget;
    const MaterialType kind = node.GetConfig()->materialType;
    eng::Log::Info("Piker mat = " + NameOf(wanted) + ", " + NameOf(kind));
    if (wanted != kind) return;
    node.Pick(*picker);
    eng::Log::Info("Piker yang ambil");
}
