/*
 * Builds an enemy's projectile from a prefab and hands it back armed, moving and due for removal,
 * while the layer rule that keeps shots and enemies apart is set separately.
 */
#include "game/combat/EnemyShot.h"

#include "engine/assets/Prefabs.h"
#include "engine/core/GameObject.h"
#include "engine/physics/Collider.h"
#include "engine/physics/Physics.h"
#include "engine/render/ParticleSystem.h"
#include "game/combat/DashLayerPass.h"
#include "game/combat/EnemyAttacker.h"
#include "game/combat/ProjectileMover.h"

eng::GameObject* EnemyShot::Fire(const std::string& projectile, const eng::Transform& from, EnemyAgent* enemy,
                                 float speed, float size, float lifetime) {
    eng::GameObject* shot = eng::Instantiate(projectile, from.position(), from.rotation());
    if (!shot) return nullptr;
    shot->AddComponent<EnemyAttacker>().Arm(enemy);
    if (auto* collider = shot->GetComponent<eng::Collider>()) collider->SetEnabled(true);
    if (auto* flight = shot->GetComponent<ProjectileMover>()) flight->speed = speed;
    if (auto* particles = shot->GetComponentInChildren<eng::ParticleSystem>()) particles->Play();
    // The removal is delayed, so the shot can still be scaled and returned below.
    eng::Object::Destroy(shot, lifetime);
    shot->transform().SetLocalScale(eng::Vector3(size));
    return shot;
}

void EnemyShot::PassThroughEnemies() {
    // Fire leaves the layer as the prefab has it, so a prefab has to sit on kLayer to be covered
    // here.
    eng::Physics::IgnoreLayerCollision(kLayer, DashLayerPass::kEnemyLayer);
    eng::Physics::IgnoreLayerCollision(kLayer, kLayer);
}
