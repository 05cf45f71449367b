#include "game/combat/EnemyAttack.h"

#include "engine/assets/Prefabs.h"
#include "engine/core/GameObject.h"
#include "engine/physics/Rigidbody.h"
#include "game/combat/EnemyAgent.h"
#include "game/combat/EnemyAttacker.h"

void EnemyAttack::Start() {
    agent = GetComponent<EnemyAgent>();
    if (eng::Transform* point = transform().Find("FirePoint")) firePoint = &point->gameObject();
}

bool EnemyAttack::EnemyDead() const {
    return !agent || agent->IsDead();
}

void EnemyAttack::SetBodyPushed(bool pushed) const {
    auto* body = GetComponent<eng::Rigidbody>();
    if (!body) return;
    if (!pushed) body->SetVelocity(eng::Vector3(0));
    body->isKinematic = !pushed;
    body->useGravity = pushed;
}

void EnemyAttack::SpawnHitbox(const std::string& prefab, float lifetime) const {
    eng::Transform* parent = firePoint ? &firePoint->transform() : &transform();
    eng::GameObject* hitbox = eng::Instantiate(prefab, parent);
    if (!hitbox) return;
    hitbox->transform().SetLocalPosition(eng::Vector3(0));
    if (auto* attacker = hitbox->GetComponentInChildren<EnemyAttacker>()) attacker->Arm(agent.get());
    Destroy(*hitbox, lifetime);
}
