/*
 * Turns a trigger or solid contact with an object tagged Player into at most one hit per arming.
 * Both physics callbacks end in React, which latches itself, deals the damage and then rolls for
 * the counter-hit; Arm releases the latch.
 */
#include "game/combat/EnemyAttacker.h"

#include "engine/core/GameObject.h"
#include "engine/core/Log.h"
#include "engine/core/Mathf.h"
#include "engine/core/Random.h"
#include "engine/physics/Collider.h"
#include "engine/physics/Collision.h"
#include "game/combat/EnemyAgent.h"
#include "game/combat/HealthSystem.h"
#include "game/combat/RES.h"

void EnemyAttacker::Arm(EnemyAgent* enemy) {
    agent = enemy;
    damage = enemy ? static_cast<int>(enemy->AtkDamage) : 0;
    isActivated = false;
    if (auto* collider = GetComponent<eng::Collider>()) collider->SetEnabled(true);
}

void EnemyAttacker::OnTriggerEnter(eng::Collider& other) {
    React(other.gameObject());
}

void EnemyAttacker::OnCollisionEnter(eng::Collision& collision) {
    if (collision.gameObject) React(*collision.gameObject);
}

void EnemyAttacker::React(eng::GameObject& other) {
    if (isActivated || !other.CompareTag("Player")) return;
    isActivated = true;
    if (auto* collider = GetComponent<eng::Collider>()) collider->SetEnabled(false);
    // Read afresh at the moment of contact, so a change since Arm counts; with the enemy gone, the
    // figure stored earlier stays.
    if (agent) damage = static_cast<int>(agent->AtkDamage);
    if (auto* health = other.GetComponent<HealthSystem>()) health->TakeDamage(damage);
    eng::Log::Info(other.name() + " Hit by " + gameObject().name());
    const auto sheet = RES::PlayerData();
    // A chance of 0.2 counters on a roll of 0.15, not on 0.2 itself.
    const bool counter = sheet->counterAttackChance > eng::Random::value();
    if (counter && agent)
        agent->TakeDamage(
            eng::Mathf::RoundToInt(sheet->damageBoost * static_cast<float>(sheet->talentDamage)), false);
}
